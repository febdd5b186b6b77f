/*
 * Runs the help overlay and the victory popup inside a started match, driven only by pointer and
 * virtual button input. SetUp starts the match, each test feeds input and steps frames before it
 * asserts, and the outcome is read from the overlay, the input flag, the popup text or the active
 * scene. TearDown resets the match settings, since they outlive a single test.
 */
#include "../match/FreshRun.h"
#include "../match/MatchFixture.h"
#include "screens/HelpPage.h"
#include "support/PopupManager.h"

namespace {

// Tutorial level 1 has Warriors at (4, 3) and (4, 1).
class HelpPageSceneTest : public MatchFixture {
  protected:
    void SetUp() override {
        StartLevel(1);
        page = HelpPage::Instance();
        if (!page->helpObject) {
            // A scene without the help template still needs an overlay to show.
            engine::GameObject* overlay = engine.CreateObject("helpObject");
            overlay->SetActive(false);
            page->helpObject = overlay;
        }
    }
    void TearDown() override { ResetMatchSettings(); }

    void ClickHelpButton() {
        // The pointer feed takes screen coordinates, so the button's world position goes through
        // the main camera first.
        const engine::Vec3 screen =
            engine::Camera::main()->WorldToScreenPoint(game()->helpButton->transform().position());
        engine.inputFeed.SetPointer({screen.x, screen.y});
        engine.inputFeed.SetButton(0, true);
        Frames(1);
        engine.inputFeed.SetButton(0, false);
        Frames(1);
    }

    HelpPage* page = nullptr;
};

TEST_F(HelpPageSceneTest, TheOverlayStartsHiddenAndTheHelpButtonShowsIt) {
    EXPECT_FALSE(page->CurrentHelpVisible());
    ClickHelpButton();
    EXPECT_TRUE(page->CurrentHelpVisible());
    Frames(3);
    // The click that opened it does not close it again.
    EXPECT_TRUE(page->CurrentHelpVisible());
}

TEST_F(HelpPageSceneTest, AClickAnywhereClosesTheOverlayWithoutReachingTheBoard) {
    ClickHelpButton();
    ASSERT_TRUE(page->CurrentHelpVisible());
    // (4, 1) holds a Warrior, so this click would light up cells if it reached the board. The same
    // click after the overlay has closed does so, which shows that the overlay alone held it back.
    Click(4, 1);
    EXPECT_TRUE(board()->highlightedPoints.empty());
    // Input is still disabled right after the closing click; the overlay goes and input returns
    // with the next frame.
    EXPECT_TRUE(game()->inputDisabled);
    Frames(1);
    EXPECT_FALSE(page->CurrentHelpVisible());
    EXPECT_FALSE(game()->inputDisabled);

    Click(4, 1);
    EXPECT_FALSE(board()->highlightedPoints.empty());
}

TEST_F(HelpPageSceneTest, MenuClosesTheOverlayWithoutAskingToQuit) {
    ClickHelpButton();
    ASSERT_TRUE(page->CurrentHelpVisible());
    engine.inputFeed.SetVirtualButton("Menu", true);
    engine.inputFeed.SetVirtualButton("Menu", false);
    Frames(2);
    EXPECT_FALSE(page->CurrentHelpVisible());
    EXPECT_FALSE(game()->inputDisabled);
    EXPECT_EQ(PopupText(), "");

    // With the overlay gone, Menu asks the quit question again.
    engine.inputFeed.SetVirtualButton("Menu", true);
    engine.inputFeed.SetVirtualButton("Menu", false);
    Frames(2);
    EXPECT_EQ(PopupText(), "Quit to Main Menu?");
}

class VictoryScreenSceneTest : public MatchFixture {
  protected:
    void SetUp() override { StartMode(GameMode::Practice); }
    void TearDown() override { ResetMatchSettings(); }
};

TEST_F(VictoryScreenSceneTest, MenuOnTheVictoryScreenReturnsToTheMainMenu) {
    ASSERT_EQ(PopupText(), "");
    // The popup is opened directly with a null callback, so the move to the main menu can only
    // come from the Menu press.
    PopupManager::Instance()->ShowPopupOneButton("The enemy ranks scatter and flee before you.",
                                                 nullptr, false, PopupManager::VICTORY_TEMPLATE);
    Frames(1);
    engine.inputFeed.SetVirtualButton("Menu", true);
    engine.inputFeed.SetVirtualButton("Menu", false);
    Frames(2);
    EXPECT_EQ(engine.activeScene(), "mainmenu");
}

}  // namespace
