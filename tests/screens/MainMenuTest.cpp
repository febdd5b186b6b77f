/*
 * Plays the main menu through its controls and checks what it shows, saves and starts. Tests fill
 * SaveManager, Levels or MatchSettings before the menu opens, because opening reads them; then
 * they press buttons by name, feed keys or let seconds pass, and look at named objects, saved
 * values and the active scene. Time moves only as the tests step it, so fades and the delayed
 * change of scene can be checked shortly before and after they are due. A second fixture works by
 * axes and virtual buttons alone and follows the focus.
 */
#include "screens/MainMenu.h"

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "board/Constants.h"
#include "engine/headless/HeadlessBackend.h"
#include "match/Levels.h"
#include "screens/MenuLinks.h"
#include "support/MatchSettings.h"

namespace {

// Adds nothing to MenuFixture; it gives these tests a suite of their own, apart from the key tests
// with their extra helpers.
class MainMenuTest : public MenuFixture {};

TEST_F(MainMenuTest, AFirstStartGreetsStoresTheVolumesAndShowsRankOne) {
    OpenMenu();
    EXPECT_EQ(SaveManager::GetInt("firstLoad"), 1);
    EXPECT_TRUE(Shown("newHereText"));
    // A first start stores 40, which is not the 50 that the sound button later brings back.
    EXPECT_EQ(SaveManager::GetInt("soundVolume"), 40);
    EXPECT_EQ(SaveManager::GetInt("musicVolume"), 40);
    EXPECT_EQ(menu().lightWorldRank->text, "1");
    EXPECT_EQ(menu().darkWorldRank->text, "1");
    EXPECT_FALSE(Shown("loadingText"));
    EXPECT_FALSE(Shown("settingsButton"));
    EXPECT_FALSE(Shown("clickShield"));

    // The next start knows the player.
    OpenMenu();
    EXPECT_FALSE(Shown("newHereText"));
}

TEST_F(MainMenuTest, RanksShowTheStoredRanksAndNeverBelowOne) {
    SaveManager::SetInt("currentRank", 7);
    // A stored -4 has to appear as 1: the lower limit applies to what is shown, whatever the save
    // holds.
    SaveManager::SetInt("dCurrentRank", -4);
    OpenMenu();
    EXPECT_EQ(menu().lightWorldRank->text, "7");
    EXPECT_EQ(menu().darkWorldRank->text, "1");
}

TEST_F(MainMenuTest, TheLogoDropsInOverASecond) {
    OpenMenu();
    const float start = menu().logoTransform->localPosition.y;
    EXPECT_GT(start, 500);
    // A tenth of a second more than the drop takes, so that its last step has been applied before
    // the end position is compared.
    Seconds(1.1f);
    EXPECT_NEAR(menu().logoTransform->localPosition.y, 265, 0.01f);
}

TEST_F(MainMenuTest, PlayStartsALightWorldRankedMatchAfterTwoSeconds) {
    // Begins as a practice match with both flags on and a unit chosen, so it can be seen which
    // fields Play overwrites: mode, world and player units change, while timed and practiceRank
    // stay.
    MatchSettings::Current() = MatchSettings(GameMode::Practice, true, true);
    MatchSettings::Current().practicePlayerUnits = {ActorType::Mage};
    MatchSettings::Current().practiceRank = 6;
    OpenMenu();
    Press("playButton");
    const MatchSettings& s = MatchSettings::Current();
    EXPECT_EQ(s.gameMode, GameMode::Ranked);
    EXPECT_FALSE(s.darkWorld);
    EXPECT_TRUE(s.practicePlayerUnits.empty());
    // What a ranked match does not read keeps its value.
    EXPECT_TRUE(s.timed);
    EXPECT_EQ(s.practiceRank, 6);
    EXPECT_TRUE(Shown("loadingText"));
    EXPECT_FALSE(Shown("playButton"));
    EXPECT_FALSE(Shown("darkWorldPlayButton"));
    EXPECT_TRUE(Shown("clickShield"));
    // 1.9 seconds is just short of the delay and the further 0.2 goes just past it, which pins the
    // change of scene between the two.
    Seconds(1.9f);
    EXPECT_EQ(engine.activeScene(), "mainmenu");
    Seconds(0.2f);
    EXPECT_EQ(engine.activeScene(), "game");
}

// One state of the save data and the question it must lead to. A rank of -1 stores no key at all,
// which is a different case from storing a low rank.
struct GateCase {
    const char* name;
    int lightRank;  // -1: absent
    bool darkTutorialDone;
    int darkRank;       // -1: absent
    const char* popup;  // none: the Dark World starts at once
};

const char* kTutorialFirst =
    "The Dark World is an advanced and chaotic mode. Playing the Dark World tutorial first is "
    "recommended.\nProceed anyway?";
const char* kLightFirst =
    "The Dark World is an advanced and chaotic mode. Playing Light World first is "
    "recommended.\nProceed anyway?";

TEST_F(MainMenuTest, TheDarkWorldGateAsksOrOpens) {
    // The light rank is judged first: 3 is enough, while 2 or none brings the light world
    // question, even with the tutorial done or a dark rank of 5. After that, either a finished
    // tutorial or a dark rank of 2 opens the way, and only with neither does the tutorial question
    // come.
    const GateCase cases[] = {
        {"rank 3, tutorial undone", 3, false, -1, kTutorialFirst},
        {"rank 3, tutorial done", 3, true, -1, nullptr},
        {"rank 3, dark rank 2", 3, false, 2, nullptr},
        {"rank 2, dark rank 5", 2, false, 5, kLightFirst},
        {"no rank at all", -1, true, 5, kLightFirst},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The wipe comes before the ranks are stored, and LevelCompleted after Levels::Init, so
        // that no case sees ranks or finished levels of an earlier one.
        SaveManager::DeleteAll();
        if (c.lightRank >= 0) SaveManager::SetInt("currentRank", c.lightRank);
        if (c.darkRank >= 0) SaveManager::SetInt("dCurrentRank", c.darkRank);
        Levels::Init();
        // Completing level 24 is what counts as having done the Dark World tutorial.
        if (c.darkTutorialDone) Levels::LevelCompleted(24);
        // Needed because a case that gets through leaves darkWorld true. The fourth case follows
        // two of those and expects false while its popup is up.
        MatchSettings::Reset();
        OpenMenu();
        Press("darkWorldPlayButton");
        if (c.popup) {
            // ASSERT, because the next line reads the text of the popup that must be there.
            ASSERT_TRUE(PopupUp());
            EXPECT_EQ(popups()->CurrentText(), c.popup);
            EXPECT_FALSE(MatchSettings::Current().darkWorld);
        } else {
            EXPECT_FALSE(PopupUp());
            EXPECT_TRUE(MatchSettings::Current().darkWorld);
            EXPECT_TRUE(Shown("darkWorldLoadingText"));
        }
    }
}

TEST_F(MainMenuTest, TheGatesYesStartsTheDarkWorldAndNoLeavesTheMenuAsItWas) {
    SaveManager::SetInt("currentRank", 3);
    OpenMenu();
    Press("darkWorldPlayButton");
    // Button 2 is the No and button 1 the Yes. The frame after it lets the popup close before the
    // menu is looked at.
    popups()->PressButton(2);
    Frames(1);
    EXPECT_FALSE(PopupUp());
    EXPECT_TRUE(Shown("darkWorldPlayButton"));
    EXPECT_FALSE(Shown("clickShield"));

    // The No was not remembered as an answer, so the same press raises the question again.
    Press("darkWorldPlayButton");
    popups()->PressButton(1);
    Frames(1);
    EXPECT_TRUE(MatchSettings::Current().darkWorld);
    EXPECT_EQ(MatchSettings::Current().gameMode, GameMode::Ranked);
    Seconds(2.2f);
    EXPECT_EQ(engine.activeScene(), "game");
}

TEST_F(MainMenuTest, TheSoundButtonMutesBothThenBringsBothBackAtHalf) {
    OpenMenu();
    Press("soundButton");
    EXPECT_EQ(SaveManager::GetInt("soundVolume"), 0);
    EXPECT_EQ(SaveManager::GetInt("musicVolume"), 0);
    EXPECT_TRUE(Shown("noSoundSprite"));
    // The volumes of before the muting are not restored: they were 40, went to 0 and come back as
    // 50.
    Press("soundButton");
    EXPECT_EQ(SaveManager::GetInt("soundVolume"), 50);
    EXPECT_EQ(SaveManager::GetInt("musicVolume"), 50);
    EXPECT_FALSE(Shown("noSoundSprite"));
}

TEST_F(MainMenuTest, ReturningFromAnEndlessRunOpensTheEndlessScreenWithTheLogoInPlace) {
    MatchSettings::Current().menuToOpen = MenuToOpen::Bonus;
    OpenMenu();
    EXPECT_TRUE(Shown("bonusObject"));
    EXPECT_FALSE(Shown("challengeObject"));
    // No time has passed since opening, so the logo must have been put at its end position at once
    // and not dropped in.
    EXPECT_NEAR(menu().logoTransform->localPosition.y, 265, 0.01f);
    // The request is good for one opening. The menu sets it back to Main, or later openings would
    // land on the same screen again.
    EXPECT_EQ(MatchSettings::Current().menuToOpen, MenuToOpen::Main);

    MatchSettings::Current().menuToOpen = MenuToOpen::Level;
    OpenMenu();
    EXPECT_TRUE(Shown("challengeObject"));
    EXPECT_FALSE(Shown("bonusObject"));
}

TEST_F(MainMenuTest, ACreditsClickFadesThemOutAndAClickWithThemHiddenDoesNothing) {
    OpenMenu();
    // Hidden: a click anywhere leaves them hidden and the shield down.
    engine.inputFeed.SetButton(0, true);
    // The button is down for one frame and up for the next, since a press and release without a
    // frame between them would never be seen.
    Frames(1);
    engine.inputFeed.SetButton(0, false);
    Frames(1);
    EXPECT_FLOAT_EQ(menu().creditsBg->color.a, 0);

    Press("creditsButton");
    EXPECT_TRUE(Shown("clickShield"));
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(menu().creditsBg->color.a, 1);
    EXPECT_EQ(menu().creditsText.front()->color, Constants::korrinBlue());

    engine.inputFeed.SetButton(0, true);
    Frames(1);
    engine.inputFeed.SetButton(0, false);
    Frames(1);
    // The shield drops with the click itself, before the fade has run, so the menu can be used
    // while the credits are still fading.
    EXPECT_FALSE(Shown("clickShield"));
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(menu().creditsBg->color.a, 0);
}

TEST_F(MainMenuTest, TheDoorsOpenTheirScreensAndBackClosesThem) {
    OpenMenu();
    // Each pair holds the name of a button and of the object it shows. One menu serves all four
    // rounds, so each round depends on the Back of the one before.
    for (const auto& [door, screen] :
         {std::pair{"challengeButton", "challengeObject"}, std::pair{"bonusButton", "bonusObject"},
          std::pair{"optionsButton", "settingsObject"},
          std::pair{"leaderboardButton", "leaderboardObject"}}) {
        SCOPED_TRACE(door);
        Press(door);
        ASSERT_TRUE(Shown(screen));
        Press("backButton");
        EXPECT_FALSE(Shown(screen));
    }
}

TEST_F(MainMenuTest, F10RaisesAnErrorTheFrameStepCarries) {
    OpenMenu();
    engine.inputFeed.SetKey("F10", true);
    Frames(1);
    engine.inputFeed.SetKey("F10", false);
    // The frame with the key down passes quietly and the exception leaves the step after it. Step
    // is called directly so that the throw can be caught at that call.
    EXPECT_THROW(engine.Step(1.0f / 60), std::runtime_error);
    // The engine must still be usable after the exception: another frame runs and the scene is
    // unchanged.
    Frames(1);
    EXPECT_EQ(engine.activeScene(), "mainmenu");
}

TEST_F(MainMenuTest, EscapeQuits) {
    OpenMenu();
    engine.inputFeed.SetKey("Escape", true);
    Frames(1);
    engine.inputFeed.SetKey("Escape", false);
    Frames(1);
    // Quitting is only recorded as a request, so the test carries on and can read it.
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MainMenuTest, TheRecordsShowThisMachinesBestResults) {
    // One of the four endless records is stored; the other three fall back to floor 1 and the
    // missing dark rank to 1. The expected text thus mixes stored values with defaults.
    SaveManager::SetInt("currentRank", 4);
    SaveManager::SetInt("dHighestTimedEndlessFloor", 6);
    SaveManager::SetInt("numWins", 3);
    OpenMenu();
    Press("leaderboardButton");
    EXPECT_EQ(Get<engine::TextMesh>("recordsText")->text,
              "Light World rank: 4\nDark World rank: 1\n\nLight World endless: floor 1\nDark World "
              "endless: floor 1\nLight World timed endless: floor 1\nDark World timed endless: "
              "floor 6\n\nWins: 3");
}

TEST_F(MainMenuTest, TheStorePageOpensWithTheMenusSource) {
    OpenMenu();
    menu().VisitGreenlight();
    const auto& asked = dynamic_cast<engine::HeadlessBackend&>(engine.backend()).requestedLinks();
    // ASSERT guards the front() below, which must not be called on an empty list.
    ASSERT_EQ(asked.size(), 1u);
    // The base address comes from MenuLinks, so this test fixes only the source that is appended
    // to it.
    EXPECT_EQ(asked.front(), MenuLinks::storePage + "?source=TorvaneMainMenu");
}

}  // namespace

namespace {

TEST_F(MainMenuTest, TheGreetingBreathesToDrawTheEye) {
    OpenMenu();
    // A copy of the colour, since the text object itself goes on changing while time passes.
    const engine::Color first = Get<engine::TextMesh>("newHereText")->color;
    Seconds(0.6f);
    EXPECT_NE(Get<engine::TextMesh>("newHereText")->color, first);
}

}  // namespace

namespace {

class MenuKeysTest : public MenuFixture {
  protected:
    // Pushes the axis for one frame and lets it rest for another. The return to 0 makes the next
    // call a fresh push and not one long hold.
    void Axis(const char* axis, float value) {
        engine.inputFeed.SetAxis(axis, value);
        Frames(1);
        engine.inputFeed.SetAxis(axis, 0);
        Frames(1);
    }
    // Press and release fall on separate frames, so two taps in a row count as two presses.
    void Tap(const char* button) {
        engine.inputFeed.SetVirtualButton(button, true);
        Frames(1);
        engine.inputFeed.SetVirtualButton(button, false);
        Frames(1);
    }
    std::string Focused() {
        engine::UiItem* item = engine.ui.focused();
        // With no focus the word "none" is returned, so tests can compare names without checking
        // for null.
        return item ? item->gameObject().name : "none";
    }
};

TEST_F(MenuKeysTest, TheKeysAloneOpenAScreenPressItsControlsAndCloseIt) {
    SaveManager::SetInt("currentRank", 5);
    OpenMenu();
    Axis("Vertical", -1);
    ASSERT_NE(Focused(), "none");
    // Down from the top, then across to the practice door.
    for (int i = 0; i < 6 && Focused() != "challengeButton"; ++i)
        Axis(i < 3 ? "Vertical" : "Horizontal", -1);
    ASSERT_EQ(Focused(), "challengeButton");
    Tap("Submit");
    ASSERT_TRUE(Shown("challengeObject"));

    // The screen's own controls are reachable; Submit presses the one in focus.
    engine.ui.SetFocus(Get<engine::Button>("nextRank"));
    Tap("Submit");
    EXPECT_EQ(Get<engine::TextMesh>("rankText")->text, "Rank: 2");

    Tap("Cancel");
    EXPECT_FALSE(Shown("challengeObject"));
    // After a screen is closed the focus rests on playButton and not on the button that opened the
    // screen.
    EXPECT_EQ(Focused(), "playButton");
}

TEST_F(MenuKeysTest, CancelFadesTheCreditsAndLeavesAPopupToItself) {
    OpenMenu();
    Press("creditsButton");
    Seconds(1.1f);
    Tap("Cancel");
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(menu().creditsBg->color.a, 0);
    EXPECT_FALSE(Shown("clickShield"));

    Press("bonusButton");
    // No rank is stored, so the gate asks and its popup lies over the open bonus screen.
    menu().HandleDarkWorldPlayButton();
    ASSERT_TRUE(PopupUp());
    // Called while the popup is up: the menu has to leave the cancel to the popup and keep the
    // screen beneath it open.
    menu().HandleCancel();
    EXPECT_TRUE(Shown("bonusObject"));
}

TEST_F(MenuKeysTest, EscapeAnswersAPopupWithoutQuittingAndTheFocusGoesBackToItsOpener) {
    OpenMenu();
    Press("optionsButton");
    // The opener gets the focus first, since that is where the focus must return when the popup
    // closes.
    engine.ui.SetFocus(Get<engine::Button>("resetButton"));
    Tap("Submit");
    ASSERT_TRUE(PopupUp());
    EXPECT_EQ(Focused(), "buttonOne");
    // The Escape key and the virtual Menu button are held in the same frame. The popup has to use
    // up that press, because Escape with no popup up makes the menu quit.
    engine.inputFeed.SetKey("Escape", true);
    engine.inputFeed.SetVirtualButton("Menu", true);
    Frames(1);
    engine.inputFeed.SetKey("Escape", false);
    engine.inputFeed.SetVirtualButton("Menu", false);
    Frames(2);
    EXPECT_FALSE(PopupUp());
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_TRUE(Shown("settingsObject")) << "the answer was No";
    EXPECT_EQ(Focused(), "resetButton");
}

}  // namespace

namespace {

TEST_F(MainMenuTest, TheSoundButtonSaysWhatItDidInARisingWord) {
    OpenMenu();
    Press("soundButton");
    auto* word = Get<engine::TextMesh>("floatingText");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text, "Sound off");
    // Remembered as a plain number, since the height is read again after the word has moved.
    const float start = word->transform().position().y;
    Seconds(0.5f);
    EXPECT_GT(word->transform().position().y, start + 10);
    Seconds(1);
    // Looked up by name again: by now, 1.5 seconds after the start position was taken, the object
    // is gone and the old pointer must not be used.
    EXPECT_EQ(Object("floatingText"), nullptr);
}

}  // namespace
