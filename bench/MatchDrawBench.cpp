// One drawn frame of a real match: a generated floor of each world, every piece with the look
// it has in play, at 1280 x 720 with the software renderer under the dummy video driver.
#ifdef TORVANE_BENCH_WINDOW

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "match/MatchStart.h"
#include "platform/sdl/SdlBackend.h"
#include "screens/GameContent.h"
#include "support/Helpers.h"
#include "support/PopupManager.h"

namespace {

void BM_GeneratedFloorFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::LogEvents::SetEchoToStderr(false);
    engine::Engine e;
    platform::SdlBackendConfig config;
    config.fontFile = std::filesystem::path(TORVANE_ASSET_DIR) / "fonts" / "DejaVuSans.ttf";
    config.softwareRenderer = true;
    config.audio = false;
    auto backend = platform::SdlBackend::Create(e.prefs(), config);
    if (!backend) {
        state.SkipWithError("no window");
        return;
    }
    e.AttachBackend(*backend);
    GameContent::Register(e, TORVANE_ASSET_DIR);
    Helpers::Seed(5);
    // A busy floor: the practice rank with the most enemies.
    MatchSettings settings(GameMode::Practice, state.range(0) == 1);
    settings.practiceRank = 30;
    MatchStart::Begin(e, settings);
    for (int i = 0; i < 600 && !MatchStart::WaitingForPlayer(e); ++i)
        e.Step(1.0f / 60);
    if (PopupManager* popups = PopupManager::GetPrivateInstance()) {
        for (int i = 0; i < 10 && popups->PressButton(1); ++i)
            e.Step(1.0f / 60);
    }
    for (auto _ : state)
        e.Step(1.0f / 60);
    e.DetachBackend();
}
// 0 the Light World, 1 the Dark World.
BENCHMARK(BM_GeneratedFloorFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
