// torvane: the game in a window.
#include <cstdio>
#include <optional>
#include <string>

#include "app/game/DataDirCheck.h"
#include "app/game/GameOptions.h"
#include "app/game/ReplayViewer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/LogFile.h"
#include "engine/TextFile.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/Prefs.h"
#include "match/MatchReplays.h"
#include "match/MatchStart.h"
#include "match/ReplayStore.h"
#include "platform/sdl/ErrorBox.h"
#include "platform/sdl/RunLoop.h"
#include "platform/sdl/SdlBackend.h"
#include "screens/GameContent.h"
#include "screens/Loader.h"
#include "screens/MenuLinks.h"
#include "screens/NewsSettings.h"
#include "support/Helpers.h"

namespace {

// --level and --ranked go straight to a match; a plain start opens the menu.
void StartFrom(engine::Engine& e, const GameOptions& options) {
    if (options.level) {
        MatchStart::Begin(e, MatchSettings::ForLevel(*options.level));
    } else if (options.rankedWorld) {
        MatchStart::Begin(e, MatchSettings(GameMode::Ranked, *options.rankedWorld == "dark"));
    } else {
        e.LoadScene(Loader::SCENE_NAME);
    }
}

// FILE-000060.png beside FILE.png, for the frames of an animation.
void SaveNumberedScreenshot(platform::SdlBackend& backend, const engine::Engine& e,
                            const std::filesystem::path& file, int frame) {
    char number[16];
    std::snprintf(number, sizeof number, "-%06d", frame);
    std::filesystem::path numbered = file.parent_path() / file.stem();
    numbered += std::string(number) + file.extension().string();
    if (!backend.SaveScreenshot(e, numbered)) {
        std::fprintf(stderr, "torvane: could not write %s\n", numbered.string().c_str());
    }
}

// A replay reads the player's store for the window and the sound, and never writes it.
std::unique_ptr<engine::Prefs> CopyOfStore(const std::filesystem::path& file) {
    auto prefs = engine::Prefs::InMemory();
    std::string error;
    engine::Prefs::Values values;
    if (const auto text = engine::TextFile::Read(file, engine::Prefs::MAX_FILE_BYTES, error)) {
        engine::Prefs::ParseDocument(*text, values);
    }
    prefs->ReplaceAll(std::move(values));
    return prefs;
}

// The recordings of the matches go to the replay folder while the game runs.
struct ShelfInUse {
    explicit ShelfInUse(MatchReplays::Shelf* shelf) { MatchReplays::SetShelf(shelf); }
    ~ShelfInUse() { MatchReplays::SetShelf(nullptr); }
};

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = ParseGameOptions(argc, argv, exitCode);
    if (!options) return exitCode;

    // A replay only reads: its folder need not take writes.
    if (options->dataDir && !options->replay) {
        if (const auto problem = DataDirProblem(*options->dataDir)) {
            std::fprintf(stderr, "torvane: --data-dir %s: %s\n", options->dataDir->c_str(),
                         problem->c_str());
            return 2;
        }
    }
    const auto dataDir = options->dataDir ? *options->dataDir : engine::DefaultDataDir("torvane");
    std::optional<MatchRecording> recording;
    if (options->replay) {
        std::string error;
        const auto text = engine::TextFile::Read(*options->replay, 16 * 1024 * 1024, error);
        recording.emplace();
        if (text) error = MatchRecording::Parse(*text, *recording);
        if (!error.empty()) {
            std::fprintf(stderr, "torvane: --replay %s: %s\n", options->replay->c_str(),
                         error.c_str());
            return 2;
        }
    }
    std::unique_ptr<engine::Prefs> prefs =
        recording ? CopyOfStore(engine::PrefsFileIn(dataDir))
                  : engine::Prefs::OpenClaimed(engine::PrefsFileIn(dataDir));
    if (!prefs) {
        // A second instance would save its own progress over the first one's.
        const std::string text = "The game is already running with the data directory " +
                                 dataDir.string() + ". Close it first, or play on there.";
        std::fprintf(stderr, "torvane: %s\n", text.c_str());
        platform::ShowErrorBox("Torvane", text);
        return 2;
    }
    // The terminal shows what a player should see; the file keeps everything.
    engine::LogEvents::SetEchoKinds(engine::kProblemLogKinds);
    // A replay writes nothing into the data folder, its log neither.
    std::string logError;
    const auto logPath = dataDir / "torvane.log";
    const auto logFile = recording ? nullptr : engine::LogFile::Open(logPath, logError);
    if (!recording && !logFile) {
        std::fprintf(stderr, "torvane: the log %s could not be opened (%s); playing without it\n",
                     logPath.string().c_str(), logError.c_str());
    }
    // Made before the engine, so the last match's recording, kept as the engine goes, has a
    // place to go.
    ReplayStore replays(engine::ReplaysDirIn(dataDir));
    ShelfInUse shelf(recording ? nullptr : &replays);
    engine::Engine e(std::move(prefs));

    platform::SdlBackendConfig config;
    config.fontFile = GameContent::DefaultAssetDir() / "fonts" / "DejaVuSans.ttf";
    if (options->windowed) config.screenMode = platform::ScreenModeOverride::Windowed;
    if (options->fullscreen) config.screenMode = platform::ScreenModeOverride::Fullscreen;
    auto backend = platform::SdlBackend::Create(e.prefs(), config);
    if (!backend) {
        std::fprintf(stderr, "torvane: no window could be opened (see the log above)\n");
        return 1;
    }
    e.AttachBackend(*backend);

    GameContent::Register(e, GameContent::DefaultAssetDir());
    if (options->seed) Helpers::Seed(*options->seed);
    if (options->newsHost) NewsSettings::Current().host = *options->newsHost;
    if (options->storePage) MenuLinks::storePage = *options->storePage;

    platform::RunOptions run;
    run.maxFrames = options->frames;
    // Every frame lasts 1/60 s of game time, so a recorded match plays back the same on
    // any display; the steps keep up with the clock, unless a screenshot must come out the
    // same on every run.
    run.fixedStep = 1.0f / 60;
    run.keepUp = !options->screenshot;
    std::optional<ReplayViewer> viewer;
    if (recording) {
        viewer.emplace(e, std::move(*recording));
        run.stepsThisLoop = [&viewer](engine::Engine& engine, int due) {
            return viewer->Steps(engine, due);
        };
    } else {
        StartFrom(e, *options);
    }
    if (!options->clicks.empty() || options->screenshotEvery > 0) {
        run.beforeFrame = [&](int frame) {
            const int shown = frame - 1;
            if (options->screenshotEvery > 0 && shown > 0 &&
                shown % options->screenshotEvery == 0) {
                SaveNumberedScreenshot(*backend, e, *options->screenshot, shown);
            }
            for (const ScriptedClick& click : options->clicks) {
                if (frame != click.frame && frame != click.frame + 1) continue;
                // The engine's screen has its origin at the bottom left.
                e.inputFeed.SetPointer(
                    {static_cast<float>(click.x), static_cast<float>(e.screen.height - click.y)});
                e.inputFeed.SetButton(0, frame == click.frame);
            }
        };
    }
    platform::RunLoop(e, run);

    if (options->screenshot && !backend->SaveScreenshot(e, *options->screenshot)) {
        std::fprintf(stderr, "torvane: could not write %s\n", options->screenshot->c_str());
        exitCode = 1;
    }
    e.DetachBackend();
    return exitCode;
}
