/*
 * Sends a real SDL close event in the middle of a ranked match and reads the prefs file back
 * through a second Prefs object, so the loss has to be on disk and not only in memory.
 */
#include "WindowFixture.h"
#include "engine/prefs/Prefs.h"
#include "match/Game.h"
#include "match/MatchStart.h"
#include "platform/sdl/RunLoop.h"
#include "screens/GameContent.h"
#include "support/PopupManager.h"

namespace {

class QuitTest : public WindowFixture {};

TEST_F(QuitTest, ClosingTheWindowMidMatchSavesTheLossToDisk) {
    const auto file = TempFile("prefs.json");
    std::filesystem::remove(file);
    engine.SetPrefs(engine::Prefs::OpenFile(file));
    GameContent::Register(engine, std::filesystem::path(TORVANE_SOURCE_DIR) / "assets");
    MatchStart::Begin(engine, MatchSettings(GameMode::Ranked, false));
    for (int i = 0; i < 5; ++i)
        engine.Step(1.0f / 60);
    Game::Instance()->gameInProgress = true;  // an action has been made

    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    // The queued close event should end the loop early; the cap of 600 frames keeps a run that
    // misses it from hanging.
    platform::RunLoop(engine, {.maxFrames = 600, .fixedStep = 1.0f / 60, .beforeFrame = {}});
    EXPECT_TRUE(engine.quitRequested());

    // What a new run would read.
    auto stored = engine::Prefs::OpenFile(file);
    // The file was removed at the start, so one loss gives exactly 1, and the default of -1 tells
    // a missing key from a stored zero.
    EXPECT_EQ(stored->GetInt("numLosses", -1), 1);
}

}  // namespace
