/*
 * Checks what the match screen shows around the board: the turns counter and clock, the restart
 * and quit questions, the help page with its arrow, and the retry hint. A test starts a match
 * through the shared fixture, sets game state or presses a named virtual button, then reads the
 * text, colour or activity of the objects. A ranked match at the first rank opens with a welcome
 * note, which is dismissed before the test goes on.
 */
#include <algorithm>
#include <cmath>

#include "MatchFixture.h"
#include "board/Constants.h"
#include "screens/HelpPage.h"
#include "support/PingPongMover.h"

namespace {

class MatchScreenTest : public MatchFixture {
  protected:
    // Held for one frame and released for the next, so a second call counts as a new press.
    void Press(const std::string& virtualButton) {
        engine.inputFeed.SetVirtualButton(virtualButton, true);
        Frames(1);
        engine.inputFeed.SetVirtualButton(virtualButton, false);
        Frames(1);
    }
    void Key(const std::string& key) {
        engine.inputFeed.SetKey(key, true);
        Frames(1);
        engine.inputFeed.SetKey(key, false);
        Frames(1);
    }
};

TEST_F(MatchScreenTest, TheTurnsCounterTurnsCoralAtFiveTurnsLeft) {
    StartLevel(1);
    game()->movesRemaining = 6;
    // The counter is refreshed by hand after movesRemaining is set. At 6 it is still blue, and at
    // 5 it turns coral.
    game()->UpdateScoreText();
    EXPECT_EQ(game()->turnsTextMesh->text, "Turns: 6");
    EXPECT_EQ(game()->turnsTextMesh->color, Constants::korrinLightBlue);
    game()->movesRemaining = 5;
    game()->UpdateScoreText();
    EXPECT_EQ(game()->turnsTextMesh->color, Constants::korrinCoral);
    EXPECT_EQ(game()->scoreTextMesh->text, "Level: 1");
}

TEST_F(MatchScreenTest, ATimedRunShowsItsClockInsteadOfTurns) {
    StartMode(GameMode::Endless, false, true);
    // The clock has run through the fly-in.
    EXPECT_EQ(game()->turnsTextMesh->text, "0:" + std::to_string(game()->secondsRemaining));
    // The bound leaves room for the seconds spent in the fly-in. It also means the number has two
    // digits, so the plain "0:" prefix above is enough.
    EXPECT_GT(game()->secondsRemaining, 55);
    EXPECT_EQ(game()->scoreTextMesh->text, "Floor: 1");
}

TEST_F(MatchScreenTest, DecliningTheRestartGivesThePointerBack) {
    StartLevel(1);
    Press("Restart");
    EXPECT_EQ(PopupText(), "Restart Level?");
    EXPECT_TRUE(game()->inputDisabled);
    PopupManager::Instance()->PressButton(2);
    Frames(2);
    EXPECT_FALSE(game()->inputDisabled);
}

TEST_F(MatchScreenTest, TheQuitQuestionWarnsOnlyOnceARankedMatchIsUnderWay) {
    StartMode(GameMode::Ranked);
    PopupManager::Instance()->PressButton(1);  // the welcome note
    Frames(2);
    Press("Menu");
    EXPECT_EQ(PopupText(), "Quit to Main Menu?");
    PopupManager::Instance()->PressButton(2);
    Frames(2);
    // Set by hand in place of playing a move. The first question was closed with button 2, so the
    // same press now opens a new one with the warning.
    game()->gameInProgress = true;
    Press("Menu");
    EXPECT_EQ(PopupText(), "Quit to Main Menu?\n(Quitting a game in progress counts as a loss)");
}

TEST_F(MatchScreenTest, TheHelpKeyOpensTheHelpOfTheWorldBeingPlayed) {
    StartLevel(1);
    // The help page already exists when the level starts but is hidden, so the key only has to
    // show it.
    engine::GameObject* help = HelpPage::Instance()->currentHelpObject();
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->activeSelf());
    Press("Help");
    EXPECT_TRUE(help->activeSelf());
}

TEST_F(MatchScreenTest, TheHelpArrowBouncesUntilHelpIsOpenedThenRestsInPlace) {
    StartMode(GameMode::Ranked);
    PopupManager::Instance()->PressButton(1);  // the welcome note
    Frames(2);
    engine::Transform& arrow = game()->helpPingPong->transform();
    const auto* mover = game()->helpPingPong->GetComponent<PingPongMover>();
    ASSERT_NE(mover, nullptr);
    const engine::Vec3 rest = mover->startLocation;
    // The largest distance over 40 frames is kept, because any single frame could catch the arrow
    // close to its resting place.
    float furthest = 0;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        furthest = std::max(furthest, std::abs(arrow.localPosition.x - rest.x));
    }
    EXPECT_GT(furthest, 10);

    Press("Help");
    EXPECT_FALSE(mover->enabled());
    Frames(40);
    // An exact match: the arrow has to go back to its start, not stop wherever the swing had taken
    // it.
    EXPECT_EQ(arrow.localPosition, rest);
}

TEST_F(MatchScreenTest, TheHelpArrowKeepsStillInATutorialLevel) {
    StartLevel(1);
    const auto* mover = game()->helpPingPong->GetComponent<PingPongMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FALSE(mover->enabled());
    // In a ranked match the arrow moves more than 10 units within 40 frames, so this wait is long
    // enough to notice a bounce.
    Frames(40);
    EXPECT_EQ(game()->helpPingPong->transform().localPosition, mover->startLocation);
}

}  // namespace

namespace {

// Level 1 is light and 14 is the first dark level. The light colour is copied before the second
// match is loaded, so it does not depend on the first match's objects.
TEST_F(MatchScreenTest, TheRetryHintTakesTheDarkWorldsColourThereOnly) {
    StartLevel(1);
    const engine::Color light = game()->retryText->GetComponent<engine::TextMesh>()->color;
    StartLevel(14);
    const engine::Color dark = game()->retryText->GetComponent<engine::TextMesh>()->color;
    EXPECT_NE(light, dark);
    EXPECT_EQ(dark, Helpers::Color255(196, 170, 232, 255));
}

}  // namespace
