/*
 * Sends window close requests to a running game and checks when it quits at once, when it asks
 * first and when a loss is saved. With a ranked match under way the first close brings up a
 * question, and the quit follows from a Yes or from a second close. The saved count is read after
 * engine.RunQuitSteps(), which the tests call themselves. A parameterised suite covers the places
 * where a close goes straight through and costs nothing.
 */
#include "MatchFixture.h"
#include "progress/SaveManager.h"

namespace {

constexpr const char* kCloseQuestion =
    "Quit the game?\n(Quitting a game in progress counts as a loss)";

class WindowCloseTest : public MatchFixture {
  protected:
    // A ranked match with an action made, so a result is at stake.
    void RankedMatchUnderWay() {
        StartMode(GameMode::Ranked);
        PopupManager::Instance()->PressButton(1);  // the welcome note
        Frames(2);
        // This flag stands in for the action. The RankedBeforeAnyAction case below starts the same
        // mode without it and gets no question.
        game()->gameInProgress = true;
    }
};

// A loss never counted leaves no key at all.
int Losses() {
    return SaveManager::HasKey("numLosses") ? SaveManager::GetInt("numLosses") : 0;
}

TEST_F(WindowCloseTest, AClosedWindowMidMatchAsksFirstAndCountsNothingYet) {
    RankedMatchUnderWay();
    engine.RequestClose();
    Frames(2);
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_EQ(PopupText(), kCloseQuestion);
    EXPECT_TRUE(game()->gameInProgress);
    EXPECT_EQ(Losses(), 0);
}

TEST_F(WindowCloseTest, ASecondCloseWhileAskedQuitsAndCountsTheLoss) {
    RankedMatchUnderWay();
    engine.RequestClose();
    Frames(2);
    engine.RequestClose();
    // No frame runs between the second request and this check, so the close has to take effect
    // within the call, while the question is still up.
    EXPECT_TRUE(engine.quitRequested());
    engine.RunQuitSteps();
    EXPECT_EQ(Losses(), 1);
}

TEST_F(WindowCloseTest, ACloseWhileTheQuitButtonAsksQuits) {
    RankedMatchUnderWay();
    engine.inputFeed.SetVirtualButton("Menu", true);
    Frames(1);
    engine.inputFeed.SetVirtualButton("Menu", false);
    Frames(1);
    // The Menu button raised a question of its own, with other words. A close on top of it quits
    // too, so the rule does not depend on the close having raised the popup.
    ASSERT_EQ(PopupText(), "Quit to Main Menu?\n(Quitting a game in progress counts as a loss)");
    engine.RequestClose();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(WindowCloseTest, AnsweringYesQuitsAndCountsTheLoss) {
    RankedMatchUnderWay();
    engine.RequestClose();
    Frames(2);
    ASSERT_TRUE(PopupManager::Instance()->PressButton(1));
    Frames(2);
    EXPECT_TRUE(engine.quitRequested());
    engine.RunQuitSteps();
    EXPECT_EQ(Losses(), 1);
}

TEST_F(WindowCloseTest, AnsweringNoPlaysOnAndTheNextCloseAsksAgain) {
    RankedMatchUnderWay();
    engine.RequestClose();
    Frames(2);
    // Button 2 is No, where the test before pressed button 1 for Yes.
    ASSERT_TRUE(PopupManager::Instance()->PressButton(2));
    Frames(2);
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_FALSE(game()->inputDisabled);
    EXPECT_EQ(Losses(), 0);
    // The No has used up the first request, so this one counts as a first close again and asks
    // instead of quitting.
    engine.RequestClose();
    Frames(2);
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_EQ(PopupText(), kCloseQuestion);
}

// Where a close finds nothing at stake; each starts a fresh game.
enum class Place { MainMenu, RankedBeforeAnyAction, TutorialLevel };

class CloseWithNothingAtStakeTest : public MatchFixture,
                                    public ::testing::WithParamInterface<Place> {};

TEST_P(CloseWithNothingAtStakeTest, QuitsAtOnce) {
    switch (GetParam()) {
        case Place::MainMenu:
            engine.LoadScene("mainmenu");
            Frames(3);
            break;
        case Place::RankedBeforeAnyAction:
            StartMode(GameMode::Ranked);
            break;
        case Place::TutorialLevel:
            StartLevel(3);
            break;
    }
    // Rules out a quit already raised by the setup, which would otherwise pass for the effect of
    // the close.
    ASSERT_FALSE(engine.quitRequested());
    engine.RequestClose();
    EXPECT_TRUE(engine.quitRequested());
    // Only the question itself is ruled out: the ranked case leaves its welcome note unanswered,
    // so some other popup text may be there.
    EXPECT_NE(PopupText(), kCloseQuestion);
    engine.RunQuitSteps();
    EXPECT_EQ(Losses(), 0);
}

INSTANTIATE_TEST_SUITE_P(Places, CloseWithNothingAtStakeTest,
                         ::testing::Values(Place::MainMenu, Place::RankedBeforeAnyAction,
                                           Place::TutorialLevel));

}  // namespace
