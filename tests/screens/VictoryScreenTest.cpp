/*
 * Checks what the victory popup shows for a given ladder result and what a tap on it does.
 * ShowResult writes the world into the match settings and the result into the single RankManager,
 * then opens the popup from the victory template and hands back its VictoryScreen. No match is
 * played: the screen's texts, picture and colour are compared with a table of results. The popup's
 * callback only counts its calls.
 */
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "board/Constants.h"
#include "match/RankManager.h"
#include "screens/VictoryScreen.h"
#include "support/MatchSettings.h"

namespace {

class VictoryScreenTest : public ScreensFixture {
  protected:
    // Sets every ladder field on each call, so nothing from an earlier row leaks into the next.
    // The ladder is filled before the popup opens. The returned screen sits on the popup's own
    // object, so use it only while that popup is open.
    VictoryScreen* ShowResult(bool won, bool rankedUp, int rank, bool darkWorld, bool oneMoreWin,
                              int wins) {
        MatchSettings::Current().darkWorld = darkWorld;
        RankManager* ladder = RankManager::Instance();
        ladder->mLastResultPlayerWon = won;
        ladder->rankedUp = rankedUp;
        ladder->mCurrentRank = rank;
        ladder->oneMoreWin = oneMoreWin;
        ladder->mNumWins = wins;
        popups().ShowPopupOneButton(
            won ? "The enemy ranks scatter and flee before you."
                : "All your torvane have fallen in battle.",
            [this] { ++continued; }, false, PopupManager::VICTORY_TEMPLATE);
        return popups().CurrentPopup()->gameObject().GetComponent<VictoryScreen>();
    }

    // Looks at the whole hierarchy: a text under an inactive parent counts as hidden even if it is
    // active itself.
    static bool Shown(const engine::Ref<engine::TextMesh>& text) {
        return text->gameObject().activeInHierarchy();
    }

    int continued = 0;
};

// The fields up to wins are the input to ShowResult; title, sprite and reward are what the screen
// must show for it.
struct Result {
    std::string name;
    bool won, rankedUp;
    int rank;
    bool darkWorld, oneMoreWin;
    int wins;
    std::string title, sprite, reward;
};

TEST_F(VictoryScreenTest, ShowsTheResultOfTheLastMatch) {
    const std::string defaultReward = "Each win helps increase your rank!";
    // The reward depends on world and rank together: reaching rank 2 unlocks the mage in the light
    // world and the Force Mage in the dark one. The default text appears for a loss, for a win
    // without a new rank, and for a new rank with no unlock, such as dark rank 5. That row also
    // sets oneMoreWin, so both extra labels must be able to show at once.
    const std::vector<Result> cases = {
        {"ranked loss", false, false, 3, false, false, 7, "Defeat!", "skull", defaultReward},
        {"light win to 2", true, true, 2, false, false, 4, "Victory!", "laurel-crown",
         "Unlocked the spell-blasting mage, see help screen for details"},
        {"light win to 3", true, true, 3, false, false, 5, "Victory!", "laurel-crown",
         "Unlocked the teleporting/refreshing wizard, see help screen for details"},
        {"light win to 4", true, true, 4, false, false, 5, "Victory!", "laurel-crown",
         "Unlocked the inspiring paladin, see help screen for details"},
        {"dark win to 2", true, true, 2, true, false, 9, "Victory!", "laurel-crown",
         "Unlocked the pushing-smashing Force Mage, see help screen for details"},
        {"dark win to 3", true, true, 3, true, false, 9, "Victory!", "laurel-crown",
         "Unlocked the charging/stabbing Lancer, see help screen for details"},
        {"dark win to 4", true, true, 4, true, false, 9, "Victory!", "laurel-crown",
         "Unlocked the selectively deadly Reaper, see help screen for details"},
        {"dark win to 5", true, true, 5, true, true, 12, "Victory!", "laurel-crown", defaultReward},
        {"win within the rank", true, false, 3, false, true, 1, "Victory!", "laurel-crown",
         defaultReward},
    };
    for (const Result& c : cases) {
        VictoryScreen* screen =
            ShowResult(c.won, c.rankedUp, c.rank, c.darkWorld, c.oneMoreWin, c.wins);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->titleText->text, c.title) << c.name;
        // Stops the test before the next line reads the name through an empty sprite.
        ASSERT_TRUE(screen->victorySpriteRenderer->sprite) << c.name;
        EXPECT_EQ(screen->victorySpriteRenderer->sprite->name, c.sprite) << c.name;
        EXPECT_EQ(screen->victorySpriteRenderer->color,
                  c.won ? Constants::korrinGreen() : Constants::korrinGrey)
            << c.name;
        EXPECT_EQ(Shown(screen->rankUpText), c.rankedUp) << c.name;
        EXPECT_EQ(screen->rewardText->text, c.reward) << c.name;
        EXPECT_EQ(screen->winsText->text, "Wins: " + std::to_string(c.wins)) << c.name;
        EXPECT_EQ(Shown(screen->oneMoreWinText), c.oneMoreWin) << c.name;
        EXPECT_EQ(screen->clickAnywhereText->text, "Tap Anywhere to Continue") << c.name;
        // Each row closes its popup and lets a frame pass, so the next row's screen is not read
        // from this one.
        popups().DismissPopup();
        Frames(1);
    }
}

TEST_F(VictoryScreenTest, ATapAnywhereRunsTheMatchCallbackAndClosesIt) {
    ShowResult(true, false, 2, false, false, 3);
    EXPECT_EQ(popups().CurrentText(), "The enemy ranks scatter and flee before you.");
    EXPECT_EQ(popups().CurrentButtonLabels(),
              (std::vector<std::string>{"Tap Anywhere to Continue"}));
    EXPECT_EQ(engine.time.timeScale, 1);
    Frames(1);
    // ClickAt adds half the 1280 x 720 screen, so this is the pointer position (140, 660), far
    // from the centre where a button would be expected.
    ClickAt({-500, 300, 0});
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(popups().HasOpenPopup());
}

}  // namespace
