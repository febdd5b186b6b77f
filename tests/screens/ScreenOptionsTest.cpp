/*
 * Drives the options screen, and the play settings page it opens, in a headless engine through
 * simulated pointer and key input, then checks the widgets, the window, the log and the stored
 * preferences. OpenMenu sets up the display and loads the menu scene, OpenOptions clicks through
 * to the screen, and the input helpers run the frames their input needs. Preferences outlast a
 * scene load, so a second OpenMenu stands for the next start of the game, and cases that depend on
 * a clean store wipe it first. Log lines gather in one shared list, which tests clear before the
 * part they examine.
 */
#include "screens/ScreenOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "progress/PlaySettings.h"
#include "progress/SaveManager.h"
#include "screens/GameContent.h"
#include "screens/MainMenu.h"
#include "screens/ScreenChallenge.h"
#include "screens/ScreenPlaySettings.h"
#include "support/Helpers.h"
#include "support/MatchSettings.h"
#include "support/PopupManager.h"
#include "support/SoundManager.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it has to live in the namespace of
// DisplayMode. A failed comparison then prints 1280x720@75 instead of raw bytes, and the rate
// tells apart two modes of one size.
void PrintTo(const DisplayMode& mode, std::ostream* out) {
    *out << mode.width << "x" << mode.height << "@" << mode.refreshRate;
}

}  // namespace engine

namespace {

using Mode = engine::DisplayMode;
using Window = engine::WindowMode;

// The whole game headless in the main menu, with the display and the window the test gives,
// and the options screen opened by its button as a player would.
class ScreenOptionsTest : public ::testing::Test {
  protected:
    ScreenOptionsTest() {
        engine::LogEvents::SetEchoToStderr(false);
        // The callback holds this and appends to logged, so the subscription must not outlive the
        // fixture.
        listener_ =
            engine::LogEvents::Subscribe([this](const std::string& text, const std::string&,
                                                engine::LogType) { logged.push_back(text); });
        // A fixed seed, so that each run draws the same random numbers.
        Helpers::Seed(1234);
        GameContent::Register(engine, GameContent::DefaultAssetDir());
    }
    ~ScreenOptionsTest() override {
        // Must happen in the destructor's body. Members are destroyed in reverse order, logged
        // before engine, so a message logged while the engine shuts down would otherwise be
        // appended to a vector that is gone.
        engine::LogEvents::Unsubscribe(listener_);
        // The current match settings are shared by the whole process, and what one test puts in
        // them would carry over to the next.
        MatchSettings::Reset();
    }

    // The cast is to a reference, so a backend of another kind throws std::bad_cast here instead
    // of giving a null to trip over later.
    engine::HeadlessBackend& display() {
        return dynamic_cast<engine::HeadlessBackend&>(engine.backend());
    }

    // The modes and the window are set before the scene loads, so that the menu and its screens
    // find them when they start. It can be called again within a test: the engine and its
    // preferences stay, and tests then look up the screens anew.
    void OpenMenu(const std::vector<Mode>& modes = {{1280, 720, 60}, {1920, 1080, 60}},
                  Window window = {}) {
        display().SetDisplayModes(modes);
        display().SetWindowMode(window);
        engine.LoadScene("mainmenu");
        Frames(2);
    }
    // Goes through the current menu instance on each call, so it follows a reload. It also works
    // before the screen has been opened, which some tests use to prepare a label or reach another
    // screen.
    ScreenOptions& options() {
        return *MainMenu::Instance()->settingsObject->GetComponent<ScreenOptions>();
    }
    ScreenOptions& OpenOptions() {
        Click(*engine.Find("optionsButton"));
        // Its start step runs on the frame after it is shown.
        Frames(1);
        return options();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Step(1.0f / 60);
    }
    // Press on one frame, release on the next, with the pointer over `world`.
    void ClickAt(engine::Vec3 world) {
        // The pointer feed takes screen coordinates, so the world point goes through the main
        // camera and its depth is dropped. The click then has to find its target as a player's
        // would, and a covered or misplaced button fails the test.
        const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        engine.inputFeed.SetPointer({screen.x, screen.y});
        engine.inputFeed.SetButton(0, true);
        Frames(1);
        engine.inputFeed.SetButton(0, false);
        Frames(1);
    }
    void Click(const engine::GameObject& object) { ClickAt(object.transform().position()); }
    // The frame after the release lets a second Tap of the same button count as a new press.
    void Tap(const std::string& virtualButton) {
        engine.inputFeed.SetVirtualButton(virtualButton, true);
        Frames(1);
        engine.inputFeed.SetVirtualButton(virtualButton, false);
        Frames(1);
    }
    // Returning to zero for a frame makes each call a separate push, so two calls with -1 are two
    // moves down and not one long hold.
    void Axis(const std::string& axis, float direction) {
        engine.inputFeed.SetAxis(axis, direction);
        Frames(1);
        engine.inputFeed.SetAxis(axis, 0);
        Frames(1);
    }
    void Click(const engine::Component& item) { Click(item.gameObject()); }

    std::string Label() { return options().resolutionLabel->text; }
    // Compares whole lines, not parts of them, so the text given must be the complete message.
    bool Logged(const std::string& text) const {
        return std::find(logged.begin(), logged.end(), text) != logged.end();
    }
    // Keeps a missing key apart from a stored 0. Volumes are kept as whole hundredths, so one of
    // 0.75 reads here as 75.
    std::optional<int> Stored(const std::string& key) {
        if (!SaveManager::HasKey(key)) return std::nullopt;
        return SaveManager::GetInt(key);
    }

    engine::Engine engine;
    std::vector<std::string> logged;

  private:
    // The handle Subscribe returned, kept for the destructor.
    int listener_ = 0;
};

// Runs the list building on four displays. Modes of 800 pixels across drop out while 1024 stays;
// the rest are ordered by width, then height, and modes of equal size keep the order in which the
// display gave them.
TEST_F(ScreenOptionsTest, OffersTheWideModesSortedBySizeWithoutMergingRates) {
    struct Case {
        const char* name;
        std::vector<Mode> offered;
        Window window;
        std::vector<Mode> listed;
        // The expected position in listed. Where several rates share the window's size the first
        // one counts: in the second case 1280x720 stands at 1 and 2, and 1 is chosen.
        int index;
        const char* label;
        const char* found;  // the log line of the window's own size, or none
    };
    const Case cases[] = {
        {"the example",
         {{800, 600, 60}, {1280, 720, 60}, {1280, 720, 75}, {1920, 1080, 60}},
         {1920, 1080, false},
         {{1280, 720, 60}, {1280, 720, 75}, {1920, 1080, 60}},
         2,
         "1920 x 1080",
         "Found player's current resolution, 1920x1080"},
        {"largest first; the rates of one size keep the platform's order",
         {{1920, 1080, 60}, {1680, 1050, 60}, {1280, 720, 75}, {1280, 720, 60}, {1024, 768, 60}},
         {1280, 720, true},
         {{1024, 768, 60}, {1280, 720, 75}, {1280, 720, 60}, {1680, 1050, 60}, {1920, 1080, 60}},
         1,
         "1280 x 720",
         "Found player's current resolution, 1280x720"},
        {"equal widths by height",
         {{1280, 1024, 60}, {1280, 720, 60}, {1280, 800, 60}},
         {1280, 800, false},
         {{1280, 720, 60}, {1280, 800, 60}, {1280, 1024, 60}},
         1,
         "1280 x 800",
         "Found player's current resolution, 1280x800"},
        {"a window of a size not offered takes the first",
         {{1280, 720, 60}, {1920, 1080, 60}},
         {1600, 900, false},
         {{1280, 720, 60}, {1920, 1080, 60}},
         0,
         "1280 x 720",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a line logged by an earlier case could satisfy the checks below.
        logged.clear();
        OpenMenu(c.offered, c.window);
        ScreenOptions& screen = OpenOptions();
        EXPECT_EQ(screen.mAvailableResolutions, c.listed);
        EXPECT_EQ(screen.mResolutionIndex, c.index);
        EXPECT_EQ(Label(), c.label);
        EXPECT_EQ(screen.fullscreenToggle->isOn(), c.window.fullscreen);
        const std::string windowLine = "Current resolution: " + std::to_string(c.window.width) +
                                       "x" + std::to_string(c.window.height);
        EXPECT_TRUE(Logged(windowLine)) << windowLine;
        // Searches by the start of the line, so that a match reported for a wrong size also counts
        // as found and fails the case that expects none.
        const bool found = std::any_of(logged.begin(), logged.end(), [](const std::string& l) {
            return l.starts_with("Found player's current resolution");
        });
        EXPECT_EQ(found, c.found != nullptr);
        if (c.found) {
            EXPECT_TRUE(Logged(c.found));
        }
    }
}

// The second mode is exactly 1000 pixels wide and is left out too, which pins the limit as
// exclusive.
TEST_F(ScreenOptionsTest, WithNoWideModeTheListIsEmptyTheLabelStaysAndApplyOnlySaysSo) {
    OpenMenu({{800, 600, 60}, {1000, 750, 60}}, {800, 600, false});
    // Set before the screen opens, because its start step runs inside OpenOptions. If that step
    // wrote to the label, this text would be lost.
    options().resolutionLabel->text = "as laid out";
    ScreenOptions& screen = OpenOptions();
    EXPECT_TRUE(screen.mAvailableResolutions.empty());
    for (engine::Button* button :
         {screen.previousResolutionButton.get(), screen.nextResolutionButton.get(),
          screen.applyResolutionButton.get()}) {
        SCOPED_TRACE(button->gameObject().name);
        Click(*button);
        // Apply does part of its work a frame after the click, so the extra frames give an
        // unwanted window change or stored value time to appear.
        Frames(2);
        EXPECT_EQ(Label(), "as laid out");
        EXPECT_EQ(display().GetWindowMode(), (Window{800, 600, false}));
        EXPECT_EQ(Stored(ScreenOptions::WIDTH_KEY), std::nullopt);
    }
    EXPECT_TRUE(Logged("No resolution to apply: the display offers none wider than 1000 pixels"));
}

// The list has two entries of the same size, at 0 and 1, and the window matches the first, so the
// walk begins at index 0.
TEST_F(ScreenOptionsTest, PreviousAndNextWrapAroundTheList) {
    OpenMenu({{1280, 720, 60}, {1280, 720, 75}, {1920, 1080, 60}}, {1280, 720, false});
    ScreenOptions& screen = OpenOptions();
    struct Step {
        bool next;
        int index;
        const char* label;
    };
    // From 0, previous wraps to 2 and then goes to 1; next goes to 2, wraps to 0 and goes to 1.
    // The last move leaves the label at 1280 x 720 because only the rate differs, so the index has
    // to be checked as well.
    const Step steps[] = {
        {false, 2, "1920 x 1080"}, {false, 1, "1280 x 720"}, {true, 2, "1920 x 1080"},
        {true, 0, "1280 x 720"},   {true, 1, "1280 x 720"},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        Click(steps[i].next ? *screen.nextResolutionButton : *screen.previousResolutionButton);
        EXPECT_EQ(screen.mResolutionIndex, steps[i].index);
        EXPECT_EQ(Label(), steps[i].label);
    }
}

// Apply works in two stages: the window goes full screen at the chosen size at once, and a frame
// later it drops back to a window if the box is off. The cases that end in a window also expect
// the three keys stored and one log line.
TEST_F(ScreenOptionsTest, ApplyGoesFullScreenFirstAndSettlesTheChoiceOnTheNextFrame) {
    struct Case {
        const char* name;
        bool toggle;  // the player flips the full-screen box first
        bool next;    // and picks the next size
        Window start;
        Window settled;
        std::optional<int> width, height, fullscreen;  // the keys stored
        const char* line;
    };
    const Case cases[] = {
        {"the present size, windowed",
         false,
         false,
         {1280, 720, false},
         {1280, 720, false},
         1280,
         720,
         0,
         "Resolution Changed: 1280 x 720, fullscreen? False"},
        {"the present size, full screen at once",
         true,
         false,
         {1280, 720, false},
         {1280, 720, true},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         nullptr},
        {"a larger size, windowed",
         false,
         true,
         {1280, 720, false},
         {1920, 1080, false},
         1920,
         1080,
         0,
         "Resolution Changed: 1920 x 1080, fullscreen? False"},
        {"from full screen to a window",
         true,
         false,
         {1920, 1080, true},
         {1920, 1080, false},
         1920,
         1080,
         0,
         "Resolution Changed: 1920 x 1080, fullscreen? False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case stores all three keys and the second expects none of them, so nothing may
        // be left over.
        engine.prefs().DeleteAll();
        OpenMenu({{1280, 720, 60}, {1920, 1080, 60}}, c.start);
        ScreenOptions& screen = OpenOptions();
        if (c.toggle) {
            Click(*screen.fullscreenToggle);
            // The message names the state after the flip, so a start in full screen reads Off.
            EXPECT_TRUE(Logged(std::string("Go to fullscreen toggled, is now: ") +
                               (c.start.fullscreen ? "Off" : "On")));
        }
        if (c.next) Click(*screen.nextResolutionButton);
        // Cleared after the toggle and the choice of size, so that what follows can be compared
        // with the whole log and not just searched for one line.
        logged.clear();

        Click(*screen.applyResolutionButton);
        // Click returns after the release frame, which is between the two stages. Full screen is
        // expected here even when the settled mode is a window.
        EXPECT_EQ(display().GetWindowMode(), (Window{c.settled.width, c.settled.height, true}));
        Frames(1);
        EXPECT_EQ(display().GetWindowMode(), c.settled);
        EXPECT_EQ(Stored(ScreenOptions::WIDTH_KEY), c.width);
        EXPECT_EQ(Stored(ScreenOptions::HEIGHT_KEY), c.height);
        EXPECT_EQ(Stored(ScreenOptions::FULLSCREEN_KEY), c.fullscreen);
        if (c.line) {
            EXPECT_EQ(logged, std::vector<std::string>{c.line});
        } else {
            // The message is only evaluated when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(logged.empty()) << logged.front();
        }
    }
}

// One body tests both sliders, following each volume from the store to the slider, then from a
// click back to the store and to what is heard.
TEST_F(ScreenOptionsTest, SlidersStartAtTheStoredVolumesAndMovingOrMutingStoresAndSets) {
    struct Case {
        const char* key;
        // Pointers to members let the table name a widget before any screen exists; screen.*
        // resolves them once the screen is open.
        engine::Ref<engine::Scrollbar> ScreenOptions::*slider;
        engine::Ref<engine::Button> ScreenOptions::*mute;
        bool silencesMenu;
    };
    const Case cases[] = {
        {"soundVolume", &ScreenOptions::soundSlider, &ScreenOptions::muteButton, true},
        {"musicVolume", &ScreenOptions::musicSlider, &ScreenOptions::musicMuteButton, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine.prefs().DeleteAll();
        // The two volumes differ, so a slider that read the other one's key would show the wrong
        // value.
        SaveManager::SetFloat("soundVolume", 0.3f);
        SaveManager::SetFloat("musicVolume", 0.6f);
        OpenMenu();
        ScreenOptions& screen = OpenOptions();
        engine::Scrollbar& slider = *(screen.*c.slider);
        EXPECT_FLOAT_EQ(slider.value(), SaveManager::GetFloat(c.key));
        // Sound effects share one static volume, while music plays from the menu's own audio
        // source. The value is read afresh at each call.
        const auto heard = [&] {
            return std::string(c.key) == "soundVolume" ? SoundManager::volume
                                                       : screen.mainMenuAudioSource->volume;
        };

        // Three quarters along the track.
        const float width = slider.size.x;
        // The object's position is the middle of the track, or 0.5, and a quarter of the width to
        // the right adds 0.25.
        ClickAt(slider.transform().position() + engine::Vec3{width / 4, 0, 0});
        EXPECT_FLOAT_EQ(slider.value(), 0.75f);
        EXPECT_EQ(Stored(c.key), 75);
        EXPECT_FLOAT_EQ(heard(), 0.75f);

        Click(*(screen.*c.mute));
        EXPECT_EQ(slider.value(), 0);
        EXPECT_EQ(Stored(c.key), 0);
        EXPECT_EQ(heard(), 0);

        // The menu shows sound as off when it next starts.
        OpenMenu();
        // Only the sound volume turns the sprite on. With the music muted the sound is still at
        // 0.3, so the sprite stays hidden.
        EXPECT_EQ(MainMenu::Instance()->noSoundSprite->activeSelf(), c.silencesMenu);
    }
}

// Fills the store with progress, brings the practice screen into a state that depends on it, then
// resets and checks both the old scene before it goes and the new one after it.
TEST_F(ScreenOptionsTest, ResettingAllDataWipesTheStoreAndStartsTheMenuAfresh) {
    SaveManager::SetInt("firstLoad", 1);
    SaveManager::SetInt("currentRank", 5);
    SaveManager::SetInt("numWins", 12);
    SaveManager::SetString("levelsCompleted", std::string(24, 'y'));
    SaveManager::SetInt(ScreenOptions::WIDTH_KEY, 1920);
    OpenMenu();
    // The greeting has to be hidden beforehand, or its return at the end would prove nothing.
    ASSERT_FALSE(MainMenu::Instance()->newHereText->activeSelf());
    // The practice screen, seen once at rank 4, with every level done.
    ScreenChallenge& practice = *options().screenChallenge;
    Click(*engine.Find("challengeButton"));
    // Three presses lead from rank 1 to rank 4, which the stored rank of 5 allows.
    for (int i = 0; i < 3; ++i)
        Click(*practice.nextRank);
    ASSERT_EQ(practice.rankText->text, "Rank: 4");
    ASSERT_TRUE(practice.practiceContainer->activeSelf());
    Click(*practice.backButton);
    ScreenOptions& screen = OpenOptions();

    Click(*screen.resetButton);
    PopupManager& popups = *PopupManager::GetPrivateInstance();
    EXPECT_EQ(popups.CurrentText(), "Are you sure you want to reset all save data?");
    EXPECT_EQ(popups.CurrentButtonLabels(), (std::vector<std::string>{"Yes", "No"}));
    // The question stops game time, yet frames still run and buttons still answer.
    EXPECT_EQ(engine.time.timeScale, 0);
    // Buttons are numbered from 1, so this is Yes. No frame runs during the call, which is why the
    // old practice screen can still be read below while the new scene is pending.
    ASSERT_TRUE(popups.PressButton(1));
    // The practice screen has read the wiped progress before the scene goes.
    EXPECT_EQ(practice.rankText->text, "Rank: 1");
    EXPECT_FALSE(practice.practiceContainer->activeSelf());
    EXPECT_TRUE(engine.sceneLoadPending());

    Frames(2);
    EXPECT_EQ(engine.activeScene(), "mainmenu");
    // These keys must stay absent even after the menu has started again. The sound volume is
    // checked apart, since that start stores its default.
    for (const char* key : {"currentRank", "numWins", "levelsCompleted", ScreenOptions::WIDTH_KEY,
                            "achievmentsUnlocked"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(SaveManager::HasKey(key));
    }
    // A first start again: the greeting shows and the volumes are the defaults.
    EXPECT_TRUE(MainMenu::Instance()->newHereText->activeSelf());
    // 40 hundredths, a volume of 0.4.
    EXPECT_EQ(Stored("soundVolume"), 40);
}

// Answers each world's question with No and then with the reset, and checks three keys each time,
// so a reset that reached too far would show.
TEST_F(ScreenOptionsTest, ARankResetSetsOnlyThatWorldsRank) {
    struct Case {
        const char* world;
        engine::Ref<engine::Button> ScreenOptions::*button;
        const char* question;
        const char* rank;
        const char* value;
        const char* otherRank;
    };
    const Case cases[] = {
        {"light", &ScreenOptions::setLightRankButton, "Reset your Light World rank to 1?",
         "currentRank", "currentRankValue", "dCurrentRank"},
        {"dark", &ScreenOptions::setDarkRankButton, "Reset your Dark World rank to 1?",
         "dCurrentRank", "dCurrentRankValue", "currentRank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        // The second button is No and the first is the reset. Each answer gets a fresh store and a
        // fresh menu.
        for (int answer : {2, 1}) {
            SCOPED_TRACE(answer);
            engine.prefs().DeleteAll();
            // 7, 30 and 4 differ from each other and from the rank of 1 that a reset writes, so a
            // key that was mixed up or wrongly reset can't pass unnoticed.
            SaveManager::SetInt(c.rank, 7);
            SaveManager::SetInt(c.value, 30);
            SaveManager::SetInt(c.otherRank, 4);
            OpenMenu();
            ScreenOptions& screen = OpenOptions();
            Click(*(screen.*c.button));
            PopupManager& popups = *PopupManager::GetPrivateInstance();
            EXPECT_EQ(popups.CurrentText(), c.question);
            EXPECT_EQ(popups.CurrentButtonLabels(), (std::vector<std::string>{"Rank 1", "No"}));
            popups.PressButton(answer);
            Frames(2);
            EXPECT_EQ(engine.activeScene(), "mainmenu");
            EXPECT_EQ(Stored(c.rank), answer == 1 ? 1 : 7);
            // The value beside the rank stays as it was under both answers.
            EXPECT_EQ(Stored(c.value), 30);
            EXPECT_EQ(Stored(c.otherRank), 4);
        }
    }
}

TEST_F(ScreenOptionsTest, ThePlacementButtonsStartAPlacementMatchOfTheirWorld) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        // Leftovers of an earlier practice match. Starting a placement match has to drop the
        // chosen units but leave the timer choice and the practice rank alone, as checked at the
        // end.
        MatchSettings::Current().timed = true;
        MatchSettings::Current().practiceRank = 6;
        MatchSettings::Current().practicePlayerUnits = {ActorType::Mage};
        OpenMenu();
        ScreenOptions& screen = OpenOptions();
        // Clicked between frames, to see the menu before the match scene replaces it.
        (dark ? screen.darkWorldPlacementButton : screen.lightWorldPlacementButton)
            ->OnPointerClick();
        EXPECT_TRUE(screen.loadingScreen->activeSelf());
        EXPECT_TRUE(MainMenu::Instance()->clickShield->activeSelf());
        Frames(1);
        EXPECT_EQ(engine.activeScene(), "game");
        const MatchSettings& settings = MatchSettings::Current();
        EXPECT_EQ(settings.gameMode, GameMode::Placement);
        EXPECT_EQ(settings.darkWorld, dark);
        EXPECT_TRUE(settings.practicePlayerUnits.empty());
        EXPECT_TRUE(settings.timed);
        EXPECT_EQ(settings.practiceRank, 6);
    }
}

// Each case puts one bad value over a good store and expects a log line, a usable slider and
// label, and the other data untouched.
TEST_F(ScreenOptionsTest, BadStoredValuesAreLoggedAndTheScreenStillWorks) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas can't capture the fixture; the one that needs
        // the raw preferences goes through Engine::Current().
        void (*store)();
        const char* line;
        float sound;
    };
    const Case cases[] = {
        {"a volume that is text", [] { SaveManager::SetString("soundVolume", "loud"); },
         "Stored soundVolume is not a volume; its slider starts at 0", 0},
        {"a volume stored as a raw float",
         [] { engine::Engine::Current().prefs().SetFloat("soundVolume", 0.5f); },
         "Stored soundVolume is not a volume; its slider starts at 0", 0},
        {"a volume out of range", [] { SaveManager::SetInt("soundVolume", 250); },
         "Stored soundVolume 2.5 is out of range; its slider starts at 1", 1},
        {"a resolution the display cannot give",
         [] {
             SaveManager::SetInt(ScreenOptions::WIDTH_KEY, 5120);
             SaveManager::SetInt(ScreenOptions::HEIGHT_KEY, 2880);
         },
         "The display offers no stored resolution 5120x2880", 0.4f},
        {"a resolution that is text",
         [] {
             SaveManager::SetString(ScreenOptions::WIDTH_KEY, "wide");
             SaveManager::SetInt(ScreenOptions::HEIGHT_KEY, 1080);
         },
         "The stored resolution is not a width and a height in pixels", 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.prefs().DeleteAll();
        // Good values go in first and the case overwrites what it needs. That is why the two
        // resolution cases expect the slider at 0.4.
        SaveManager::SetFloat("soundVolume", 0.4f);
        SaveManager::SetInt("currentRank", 3);
        c.store();
        logged.clear();
        OpenMenu({{1280, 720, 60}, {1920, 1080, 60}}, {1920, 1080, false});
        ScreenOptions& screen = OpenOptions();
        EXPECT_TRUE(Logged(c.line)) << c.line;
        // An unreadable volume gives 0, while 250 reads as 2.5 and is held to 1.
        EXPECT_FLOAT_EQ(screen.soundSlider->value(), c.sound);
        // The label follows the window's present size, whatever resolution was stored.
        EXPECT_EQ(Label(), "1920 x 1080");
        // One bad value must not cost the player the rest of the save.
        EXPECT_EQ(Stored("currentRank"), 3);

        // The screen goes on: a move of the slider replaces what was stored.
        Click(*screen.muteButton);
        EXPECT_EQ(Stored("soundVolume"), 0);
    }
}

// The page is opened anew for each case, so its widgets have to take their state from the store
// and not from the case before.
TEST_F(ScreenOptionsTest, ThePlaySettingsPageShowsWhatIsStoredIncludingValuesThatAreNotOurs) {
    struct Case {
        const char* name;
        std::function<void()> store;
        bool threats;
        const char* speed;
        bool colorBlind, reducedMotion;
    };
    const Case cases[] = {
        {"nothing stored", [] {}, true, "1x", false, false},
        {"every choice made",
         [] {
             PlaySettings::SetThreatOverlay(false);
             PlaySettings::SetEnemyPhaseSpeed(4);
             PlaySettings::SetColorBlindPalette(true);
             PlaySettings::SetReducedMotion(true);
         },
         false, "4x", true, true},
        {"values out of range read as the defaults",
         [] {
             // Each value is an integer but not an accepted one. A speed of 3 lies between the
             // valid 2 and 4, so a check of the limits alone would let it through.
             SaveManager::SetInt(PlaySettings::THREAT_OVERLAY_KEY, 7);
             SaveManager::SetInt(PlaySettings::ENEMY_SPEED_KEY, 3);
             SaveManager::SetInt(PlaySettings::REDUCED_MOTION_KEY, -1);
         },
         true, "1x", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.prefs().DeleteAll();
        c.store();
        OpenMenu();
        Click(*OpenOptions().playSettingsButton);
        ScreenPlaySettings& page = *options().playSettings;
        ASSERT_TRUE(page.gameObject().activeInHierarchy());
        // The options screen is hidden but not destroyed, so options() still finds it.
        EXPECT_FALSE(options().gameObject().activeSelf()) << "the page takes the screen's place";
        EXPECT_EQ(page.threatOverlayToggle->isOn(), c.threats);
        EXPECT_EQ(page.enemyPhaseSpeedButton->label()->text, c.speed);
        EXPECT_EQ(page.colorBlindToggle->isOn(), c.colorBlind);
        EXPECT_EQ(page.reducedMotionToggle->isOn(), c.reducedMotion);
    }
}

// Starts from an empty store, so each Submit moves a setting off its default: the overlay from on
// to off, the speed from 1 to 2, both switches from off to on and the scale from 100 to 125.
TEST_F(ScreenOptionsTest, ThePlaySettingsAreReachedAndChangedWithTheKeysAlone) {
    OpenMenu();
    ScreenOptions& screen = OpenOptions();
    // Focus is put on the button directly; how the keys reach it within the options screen is not
    // tested here.
    engine.ui.SetFocus(screen.playSettingsButton.get());
    Tap("Submit");
    ScreenPlaySettings& page = *screen.playSettings;
    ASSERT_TRUE(page.gameObject().activeInHierarchy());
    // The page must take the focus as it opens. If it stayed on the hidden options screen, the
    // keys would have nothing to act on.
    EXPECT_EQ(engine.ui.focused(), page.threatOverlayToggle.get());
    Tap("Submit");
    EXPECT_FALSE(PlaySettings::ThreatOverlay());
    // Down the page: the speed, then the two switches.
    Axis("Vertical", -1);
    EXPECT_EQ(engine.ui.focused(), page.enemyPhaseSpeedButton.get());
    Tap("Submit");
    EXPECT_EQ(PlaySettings::EnemyPhaseSpeed(), 2);
    Axis("Vertical", -1);
    Tap("Submit");
    EXPECT_TRUE(PlaySettings::ColorBlindPalette());
    Axis("Vertical", -1);
    Tap("Submit");
    EXPECT_TRUE(PlaySettings::ReducedMotion());
    Axis("Vertical", -1);
    EXPECT_EQ(engine.ui.focused(), page.uiScaleButton.get());
    Tap("Submit");
    EXPECT_EQ(PlaySettings::UiScalePercent(), 125);
    // Cancel goes back to the options screen, to the door it came through.
    Tap("Cancel");
    EXPECT_FALSE(page.gameObject().activeInHierarchy());
    EXPECT_TRUE(screen.gameObject().activeInHierarchy());
    EXPECT_EQ(engine.ui.focused(), screen.playSettingsButton.get());
}

TEST_F(ScreenOptionsTest, TheUiScaleButtonCyclesStoresAndTakesEffectAtOnceAndOnTheNextStart) {
    OpenMenu();
    Click(*OpenOptions().playSettingsButton);
    ScreenPlaySettings& page = *options().playSettings;
    EXPECT_EQ(page.uiScaleButton->label()->text, "100%");
    // The cycle rises from 100 in steps of 25 and wraps from 200 to 75. The label, the engine's
    // scale and the stored percentage must agree at each stop, so 125% means a scale of 1.25.
    for (const char* label : {"125%", "150%", "175%", "200%", "75%"}) {
        SCOPED_TRACE(label);
        Click(*page.uiScaleButton);
        EXPECT_EQ(page.uiScaleButton->label()->text, label);
        EXPECT_FLOAT_EQ(engine.uiScale, static_cast<float>(PlaySettings::UiScalePercent()) / 100);
        EXPECT_EQ(std::to_string(PlaySettings::UiScalePercent()) + "%", label);
    }
    // Two more presses go from 75 to 100 and on to 125, so the stored scale differs from the 1 set
    // below.
    Click(*page.uiScaleButton);
    Click(*page.uiScaleButton);
    // The engine outlives the scene and would still hold 1.25, so the check would pass without the
    // store being read.
    engine.uiScale = 1;  // as a new start of the game finds it
    OpenMenu();
    EXPECT_FLOAT_EQ(engine.uiScale, 1.25f) << "read from the store as the scene is built";
}

// A player steps through the sizes by pressing the button again where it was: the page grows
// and shrinks about it, so every step's press lands on it.
TEST_F(ScreenOptionsTest, TheUiScaleButtonStaysUnderThePointerAsThePageResizes) {
    OpenMenu();
    Click(*OpenOptions().playSettingsButton);
    ScreenPlaySettings& page = *options().playSettings;
    // Taken once, before any resizing, and used for all the presses. Looking the button up again
    // each time would hide a drift.
    const engine::Vec3 pressedAt = page.uiScaleButton->transform().position();
    const float designedHeight = page.uiScaleButton->size.y;
    float tallest = 0;
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        ClickAt(pressedAt);
        Frames(1);
        const engine::Transform& button = page.uiScaleButton->transform();
        EXPECT_NEAR(button.position().x, pressedAt.x, 0.01f);
        EXPECT_NEAR(button.position().y, pressedAt.y, 0.01f);
        // size is the designed size before scaling, and lossyScale adds the scale of all the
        // parents. The largest value is kept because the last step shrinks the page again.
        tallest = std::max(tallest, designedHeight * button.lossyScale().y);
    }
    // Five presses from 100 pass through 125, 150, 175 and 200 to 75. A single miss would leave it
    // at 200.
    EXPECT_EQ(PlaySettings::UiScalePercent(), 75) << "every press reached the button";
    // Guards against a page that never resized, for which the position checks would pass
    // trivially.
    EXPECT_GT(tallest, designedHeight * 1.05f) << "the page grew with the larger steps";
}

}  // namespace
