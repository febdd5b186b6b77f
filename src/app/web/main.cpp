// torvane in a browser page: the game on the page's canvas, stepped on its animation frames.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/web/PageOptions.h"
#include "app/web/TestHook.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "match/MatchStart.h"
#include "platform/web/AssetFiles.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/FrameLoop.h"
#include "platform/web/WebBackend.h"
#include "screens/GameContent.h"
#include "screens/Loader.h"
#include "support/Helpers.h"
#include "support/SpriteCatalog.h"

namespace {

// clang-format off
EM_JS(char*, JsPageQuery, (), { return allocateUTF8(window.location.search); });

// A page cannot close itself: it says the game is over instead.
EM_JS(void, JsShowEnded, (), {
    const note = document.createElement("div");
    note.id = "ended";
    note.textContent = "The game has ended. Reload the page to play again.";
    document.body.appendChild(note);
});
// clang-format on

// The page's game lives as long as the page: main returns while the browser goes on
// calling the frame loop.
struct PageGame {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<platform::WebBackend> backend;
};
PageGame game;

PageOptions ReadPageOptions() {
    char* query = JsPageQuery();
    const PageOptions options = PageOptions::Parse(query ? query : "");
    std::free(query);
    return options;
}

// ?level and ?ranked go straight to a match; a plain page opens the menu.
void StartFrom(engine::Engine& e, const PageOptions& options) {
    if (options.level) {
        MatchStart::Begin(e, MatchSettings::ForLevel(*options.level));
    } else if (options.rankedWorld) {
        MatchStart::Begin(e, MatchSettings(GameMode::Ranked, *options.rankedWorld == "dark"));
    } else {
        e.LoadScene(Loader::SCENE_NAME);
    }
}

}  // namespace

int main() {
    // The browser's console shows what a player's log file would.
    engine::LogEvents::SetEchoKinds(engine::kProblemLogKinds);
    // The script runner looks for the same files as the game.
    const auto assets = GameContent::DefaultAssetDir();
    for (const std::string& name : SpriteCatalog::SpriteNames()) {
        platform::MirrorAssetFile(SpriteCatalog::FileFor(assets / "sprites", name).string());
    }
    const PageOptions options = ReadPageOptions();
    if (options.runner) return 0;

    game.engine = std::make_unique<engine::Engine>(platform::OpenBrowserPrefs());
    platform::SaveWhenPageHides(*game.engine);
    game.backend = std::make_unique<platform::WebBackend>("#canvas");
    engine::Engine& e = *game.engine;
    e.AttachBackend(*game.backend);
    GameContent::Register(e, assets);
    if (options.seed) Helpers::Seed(*options.seed);
    StartFrom(e, options);
    TestHook::Watch(game.engine.get(), game.backend.get());

    platform::FrameLoopOptions loop;
    loop.afterFrame = [] { TestHook::FrameDone(); };
    loop.afterQuit = [] { JsShowEnded(); };
    platform::StartFrameLoop(e, std::move(loop));
    return 0;
}
