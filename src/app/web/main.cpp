// torvane in a browser page: the game on the page's canvas, stepped on its animation frames.
#include <emscripten/emscripten.h>

#include <memory>

#include "app/web/TestHook.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/Prefs.h"
#include "platform/web/AssetFiles.h"
#include "platform/web/FrameLoop.h"
#include "platform/web/WebBackend.h"
#include "screens/GameContent.h"
#include "screens/Loader.h"
#include "support/SpriteCatalog.h"

namespace {

// clang-format off
EM_JS(int, JsIsRunnerPage, (), {
    return new URLSearchParams(window.location.search).has("runner") ? 1 : 0;
});
// clang-format on

// The page's game lives as long as the page: main returns while the browser goes on
// calling the frame loop.
struct PageGame {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<platform::WebBackend> backend;
};
PageGame game;

}  // namespace

int main() {
    // The browser's console shows what a player's log file would.
    engine::LogEvents::SetEchoKinds(engine::kProblemLogKinds);
    // The script runner looks for the same files as the game.
    const auto assets = GameContent::DefaultAssetDir();
    for (const std::string& name : SpriteCatalog::SpriteNames()) {
        platform::MirrorAssetFile(SpriteCatalog::FileFor(assets / "sprites", name).string());
    }
    if (JsIsRunnerPage()) return 0;

    // The store lives in memory for now: nothing is kept from one visit to the next.
    game.engine = std::make_unique<engine::Engine>(engine::Prefs::InMemory());
    game.backend = std::make_unique<platform::WebBackend>("#canvas");
    engine::Engine& e = *game.engine;
    e.AttachBackend(*game.backend);
    GameContent::Register(e, assets);
    e.LoadScene(Loader::SCENE_NAME);
    TestHook::Watch(game.engine.get(), game.backend.get());

    platform::FrameLoopOptions loop;
    loop.afterFrame = [] { TestHook::FrameDone(); };
    platform::StartFrameLoop(e, std::move(loop));
    return 0;
}
