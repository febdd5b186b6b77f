/*
 * Builds and runs the options page: volumes, window size and full screen, save resets, and the way
 * into placement matches and the play settings. Create lays out the controls, OnEnable connects
 * them to the handlers, and Start places the sliders from the stored volumes and reads the display
 * modes. Volume changes are stored and heard at once, while the size and full screen choice only
 * wait in members until Apply. The handlers share a flag, raised by Quietly, that tells a value
 * placed by code from one set by the player. Apply works in two steps, with a delayed check after
 * the first window change.
 */
#include "screens/ScreenOptions.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "board/Constants.h"
#include "engine/Engine.h"
#include "engine/prefs/Prefs.h"
#include "match/MatchStart.h"
#include "progress/AchievementManager.h"
#include "progress/SaveManager.h"
#include "screens/MainMenu.h"
#include "screens/MenuCanvas.h"
#include "screens/MenuLayout.h"
#include "screens/ScreenChallenge.h"
#include "screens/ScreenPlaySettings.h"
#include "support/Debug.h"
#include "support/Later.h"
#include "support/MatchSettings.h"
#include "support/MonoExtensions.h"
#include "support/MusicManager.h"
#include "support/PopupManager.h"
#include "support/SoundManager.h"

namespace {

using Depth = MenuLayout::Depth;

const engine::Color kFillColor{0.45f, 0.78f, 0.8f, 1};
const engine::Color kBoxOnColor{0.45f, 0.78f, 0.8f, 1};
// Shared by the sliders and the bars drawn over them, so a full bar covers exactly its track.
constexpr float kSliderWidth = 280;
// The face of every button of the menus.
const engine::Color kButtonFace{0.235f, 0.447f, 0.51f, 1};

engine::Backend& Platform() {
    return engine::Engine::Current().backend();
}

// The store tells no type, but a number key reads as whatever string fallback it is given,
// and a float with a fraction reads apart from its integer.
bool HoldsWholeNumber(const std::string& key) {
    const engine::Prefs& prefs = engine::Engine::Current().prefs();
    if (!prefs.HasKey(key)) return false;
    // Two different fallbacks are needed because a stored text may equal one of them. The text "a"
    // passes the first test, but the second also reads "a" where a number would give "b", so it is
    // turned down.
    if (prefs.GetString(key, "a") != "a" || prefs.GetString(key, "b") != "b") return false;
    return prefs.GetFloat(key) == static_cast<float>(prefs.GetInt(key));
}

// A volume is kept as hundredths; anything else puts its slider at 0, as the menu hears it.
float StoredVolume(const std::string& key) {
    // A volume that was never stored is an ordinary case and gives 0 without a warning; the two
    // cases below do log one.
    if (!SaveManager::HasKey(key)) return 0;
    if (!HoldsWholeNumber(key)) {
        Debug::LogWarning("Stored {0} is not a volume; its slider starts at 0", key);
        return 0;
    }
    const float stored = SaveManager::GetFloat(key);
    // A stored 1.4 becomes 1 and is logged, a stored 0.5 passes unchanged. Only the slider's start
    // is corrected; the stored value is not rewritten here.
    const float volume = std::clamp(stored, 0.0f, 1.0f);
    if (volume != stored) {
        Debug::LogWarning("Stored {0} {1} is out of range; its slider starts at {2}", key, stored,
                          volume);
    }
    return volume;
}

// The platform reads the window keys at its next start; say so when they ask for what this
// display cannot give.
void CheckStoredResolution(const std::vector<engine::DisplayMode>& offered) {
    const bool hasWidth = SaveManager::HasKey(ScreenOptions::WIDTH_KEY);
    const bool hasHeight = SaveManager::HasKey(ScreenOptions::HEIGHT_KEY);
    // With neither key there is nothing to check. With only one of them the code goes on, and the
    // absent key fails the whole number test, so half a resolution is logged as well.
    if (!hasWidth && !hasHeight) return;
    if (!HoldsWholeNumber(ScreenOptions::WIDTH_KEY) ||
        !HoldsWholeNumber(ScreenOptions::HEIGHT_KEY)) {
        Debug::LogWarning("The stored resolution is not a width and a height in pixels");
        return;
    }
    const int width = SaveManager::GetInt(ScreenOptions::WIDTH_KEY);
    const int height = SaveManager::GetInt(ScreenOptions::HEIGHT_KEY);
    // Both numbers must match in the same mode; a width from one and a height from another do not
    // count.
    const bool found = std::any_of(offered.begin(), offered.end(), [&](const auto& mode) {
        return mode.width == width && mode.height == height;
    });
    if (!found) Debug::LogWarning("The display offers no stored resolution {0}x{1}", width, height);
}

// Connects a button to a handler of the page. A button that was never set is skipped, and the
// handler is wrapped so that it runs only while the page is alive.
void Listen(engine::Ref<engine::Button>& button, ScreenOptions& options,
            void (ScreenOptions::*handler)()) {
    if (button) button->onClick.AddListener(IfAlive(options, handler));
}

// Drawn over the slider's track, up to its position.
engine::ProgressBar* Fill(engine::Engine& e, engine::Scrollbar& slider) {
    // Made a child of the slider, so it moves and hides with it. Update copies the slider's value
    // in.
    engine::GameObject* object =
        e.CreateObject(slider.gameObject().name + "Fill", &slider.transform());
    auto* fill = object->AddComponent<engine::ProgressBar>();
    fill->size = {kSliderWidth, 14};
    // Clear, so the slider's own track shows through the part that is not filled.
    fill->backColor = {0, 0, 0, 0};
    fill->fillColor = kFillColor;
    fill->sortingOrder = MenuLayout::SCREEN_PANEL_ORDER + 5;
    return fill;
}

// The play settings' door, in the corner by the title. Its face carries a picture of three
// sliders rather than a word, so the screen's texts stay those of its own settings.
engine::Button* PlaySettingsOpener(engine::Engine& e, engine::Transform& root) {
    // One size for the picture and for the button, so the area that takes clicks matches the face
    // that is seen.
    constexpr engine::Vec2 size{120, 54};
    engine::SpriteRenderer* face = MenuLayout::Panel(e, "playSettingsButton", {560, 300, 0}, size,
                                                     kButtonFace, &root, Depth::Screen);
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->size = size;
    button->sortingOrder = MenuLayout::SCREEN_ITEM_ORDER;
    // The labels' colour.
    const engine::Color mark{0.96f, 0.98f, 0.98f, 1};
    // Each pair is a track's height and its knob's offset; the first pair names the type for the
    // other two. A track reaches 24 to either side and a knob 4, so the outermost knob, at -12,
    // ends at -16 and stays on its track.
    for (const auto& [y, knob] : {std::pair{12.0f, -12.0f}, {0.0f, 10.0f}, {-12.0f, -3.0f}}) {
        engine::SpriteRenderer* track = MenuLayout::Panel(
            e, "playSettingsSlider", {0, y, 0}, {48, 3}, mark, &button->transform(), Depth::Screen);
        // The track is drawn one step above the panel order and the knob two, so the knob covers
        // the line it sits on.
        track->sortingOrder = MenuLayout::SCREEN_PANEL_ORDER + 1;
        engine::SpriteRenderer* handle =
            MenuLayout::Panel(e, "playSettingsKnob", {knob, y, 0}, {8, 11}, mark,
                              &button->transform(), Depth::Screen);
        handle->sortingOrder = MenuLayout::SCREEN_PANEL_ORDER + 2;
    }
    return button;
}

// The screen lives in the menu scene, so Instance finds the menu there; nothing has
// registered it as the private instance by now.
}  // namespace

// Runs the given step with the flag raised, so that the slider and toggle handlers it sets off
// return at once. This relies on the listeners being called during the step. Calls must not be
// nested: the inner one would lower the flag while the outer step is still running.
template <class Place>
void ScreenOptions::Quietly(Place place) {
    placingControls_ = true;
    place();
    placingControls_ = false;
}

// Stores the value, applies it, then plays a sample. The sample comes last so that it is heard at
// the new volume.
void ScreenOptions::UpdateSoundVolume(float value) {
    SaveManager::SetFloat("soundVolume", value);
    SoundManager::volume = value;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound("heavy-hit");
}

void ScreenOptions::UpdateMusicVolume(float value) {
    SaveManager::SetFloat("musicVolume", value);
    MusicManager::SetVolume(value);
    // The menu's music has a source of its own, so it gets the volume besides the music manager.
    if (mainMenuAudioSource) mainMenuAudioSource->volume = value;
}

// Orders by width and uses height only between equal widths: 1280x720, then 1280x1024, then
// 1920x1080. Equal sizes compare as false both ways, as a sort needs.
bool ScreenOptions::SortByWidthThenHeight(const engine::DisplayMode& a,
                                          const engine::DisplayMode& b) {
    if (a.width != b.width) return a.width < b.width;
    return a.height < b.height;
}

// Connects each control that is present. Whatever gets a listener here must also be in OnDisable,
// or the next enable adds a second one and a single click runs its handler twice.
void ScreenOptions::OnEnable() {
    Listen(backButton, *this, &ScreenOptions::HandleBackClicked);
    Listen(applyResolutionButton, *this, &ScreenOptions::ApplyResolutionClicked);
    Listen(previousResolutionButton, *this, &ScreenOptions::PreviousResolutionClicked);
    Listen(nextResolutionButton, *this, &ScreenOptions::NextResolutionClicked);
    Listen(muteButton, *this, &ScreenOptions::HandleMuteButton);
    Listen(musicMuteButton, *this, &ScreenOptions::HandleMusicMuteButton);
    Listen(resetButton, *this, &ScreenOptions::HandleResetButton);
    Listen(setLightRankButton, *this, &ScreenOptions::SetLightRankClicked);
    Listen(setDarkRankButton, *this, &ScreenOptions::SetDarkRankClicked);
    Listen(lightWorldPlacementButton, *this, &ScreenOptions::HandleLightWorldPlacementMatch);
    Listen(darkWorldPlacementButton, *this, &ScreenOptions::HandleDarkWorldPlacementMatch);
    Listen(playSettingsButton, *this, &ScreenOptions::HandlePlaySettingsButton);
    // The event passes a bare number, but the handlers take the slider itself, so the listener
    // keeps a reference to it and ignores the number. Both the page and the slider are tested when
    // the event comes.
    const auto listenToSlider = [this](engine::Ref<engine::Scrollbar> slider,
                                       void (ScreenOptions::*handler)(const engine::Scrollbar&)) {
        if (!slider) return;
        slider->onValueChanged.AddListener([handle = IfAlive(*this, handler), slider](float) {
            if (slider) handle(*slider);
        });
    };
    listenToSlider(soundSlider, &ScreenOptions::HandleSoundSliderScrolled);
    listenToSlider(musicSlider, &ScreenOptions::HandleMusicSliderScrolled);
    if (fullscreenToggle) {
        // The same arrangement as for the sliders: the handler reads the state from the toggle,
        // not from the event.
        fullscreenToggle->onValueChanged.AddListener(
            [handle = IfAlive(*this, &ScreenOptions::OnFullscreenToggled),
             toggle = fullscreenToggle](bool) {
                if (toggle) handle(*toggle);
            });
    }
    if (versionNumber) versionNumber->text = "v" + Constants::VERSION_NUMBER;
}

void ScreenOptions::OnDisable() {
    // Holds addresses, so that the members are reached and not copies of them.
    for (auto* button :
         {&backButton, &applyResolutionButton, &previousResolutionButton, &nextResolutionButton,
          &muteButton, &musicMuteButton, &resetButton, &setLightRankButton, &setDarkRankButton,
          &lightWorldPlacementButton, &darkWorldPlacementButton, &playSettingsButton}) {
        if (*button) (*button)->onClick.RemoveAllListeners();
    }
    if (soundSlider) soundSlider->onValueChanged.RemoveAllListeners();
    if (musicSlider) musicSlider->onValueChanged.RemoveAllListeners();
    if (fullscreenToggle) fullscreenToggle->onValueChanged.RemoveAllListeners();
}

void ScreenOptions::Start() {
    // Placed quietly, because otherwise showing the stored volumes would save them again and play
    // the sample sound.
    Quietly([this] {
        if (soundSlider) soundSlider->SetValue(StoredVolume("soundVolume"));
        if (musicSlider) musicSlider->SetValue(StoredVolume("musicVolume"));
    });
    InitializeResolutions();
}

// Copies the state into the drawn parts at each update instead of in the handlers, so changes made
// under Quietly, which the handlers ignore, show up too.
void ScreenOptions::Update() {
    if (soundFill_ && soundSlider) soundFill_->value = soundSlider->value();
    if (musicFill_ && musicSlider) musicFill_->value = musicSlider->value();
    if (fullscreenBox_ && fullscreenToggle) {
        fullscreenBox_->color = fullscreenToggle->isOn() ? kBoxOnColor : boxOffColor_;
    }
}

// Builds the list of sizes and sets the starting choice from the window as it is now, not from the
// stored keys.
void ScreenOptions::InitializeResolutions() {
    const engine::Backend& platform = Platform();
    const engine::DisplayMode display = platform.CurrentDisplayMode();
    const engine::WindowMode window = platform.GetWindowMode();
    Debug::Log("Current resolution: {0}x{1}", display.width, display.height);
    Debug::Log("Current resolution: {0}x{1}", window.width, window.height);

    const std::vector<engine::DisplayMode> offered = platform.DisplayModes();
    mAvailableResolutions.clear();
    // Strictly wider: a mode exactly MIN_RESOLUTION_WIDTH wide is left out. The list can end up
    // empty, which the methods using it must allow for.
    std::copy_if(offered.begin(), offered.end(), std::back_inserter(mAvailableResolutions),
                 [](const auto& mode) { return mode.width > MIN_RESOLUTION_WIDTH; });
    // Modes of equal size stay in the platform's order, and the search below takes the first of
    // them.
    std::stable_sort(mAvailableResolutions.begin(), mAvailableResolutions.end(),
                     SortByWidthThenHeight);

    // The fallback when no listed mode has the window's size: the first entry, which is the
    // narrowest.
    mResolutionIndex = 0;
    for (size_t i = 0; i < mAvailableResolutions.size(); ++i) {
        const engine::DisplayMode& mode = mAvailableResolutions[i];
        if (mode.width == window.width && mode.height == window.height) {
            Debug::Log("Found player's current resolution, {0}x{1}", mode.width, mode.height);
            mResolutionIndex = static_cast<int>(i);
            break;
        }
    }
    mGoToFullscreen = window.fullscreen;
    UpdateResolutionLabel();
    UpdateFullscreenCheckbox();
    // Gets the full list, so a stored size that the display has but this page leaves out for its
    // width is not logged.
    CheckStoredResolution(offered);
}

// Brings the index into the list: with 5 modes, an index of 7 gives 4. The list must not be empty,
// since the upper bound would then be -1, below the lower one; each caller tests for that first.
int ScreenOptions::ChosenIndex() const {
    return std::clamp(mResolutionIndex, 0, static_cast<int>(mAvailableResolutions.size()) - 1);
}

void ScreenOptions::UpdateResolutionLabel() {
    // Without any mode the label keeps the text it had.
    if (mAvailableResolutions.empty() || !resolutionLabel) return;
    const engine::DisplayMode& r = mAvailableResolutions[static_cast<size_t>(ChosenIndex())];
    resolutionLabel->text = std::to_string(r.width) + " x " + std::to_string(r.height);
}

void ScreenOptions::UpdateFullscreenCheckbox() {
    // The toggle is following the member here, so its own handler has nothing to do.
    if (fullscreenToggle) Quietly([this] { fullscreenToggle->SetIsOn(mGoToFullscreen); });
}

void ScreenOptions::PreviousResolutionClicked() {
    const int count = static_cast<int>(mAvailableResolutions.size());
    if (count == 0) return;
    // Wraps round at the start: with 5 modes, 0 goes to 4 and 3 goes to 2. Only the choice and its
    // label change; the window waits for Apply.
    mResolutionIndex = ChosenIndex() == 0 ? count - 1 : ChosenIndex() - 1;
    UpdateResolutionLabel();
}

void ScreenOptions::NextResolutionClicked() {
    const int count = static_cast<int>(mAvailableResolutions.size());
    if (count == 0) return;
    // Wraps round at the end: with 5 modes, 4 goes to 0.
    mResolutionIndex = ChosenIndex() == count - 1 ? 0 : ChosenIndex() + 1;
    UpdateResolutionLabel();
}

// Records the wish only; the window keeps its mode until Apply.
void ScreenOptions::OnFullscreenToggled(const engine::Toggle& theToggleButton) {
    if (placingControls_) return;
    mGoToFullscreen = theToggleButton.isOn();
    Debug::Log("Go to fullscreen toggled, is now: {0}", mGoToFullscreen ? "On" : "Off");
}

void ScreenOptions::ApplyResolutionClicked() {
    if (mAvailableResolutions.empty()) {
        Debug::Log("No resolution to apply: the display offers none wider than {0} pixels",
                   MIN_RESOLUTION_WIDTH);
        return;
    }
    // A copy, because the check runs later and must be about this size even if the player has
    // chosen another one meanwhile.
    const engine::DisplayMode r = mAvailableResolutions[static_cast<size_t>(ChosenIndex())];
    // Full screen first, so the display itself takes the size; the platform settles the
    // window by the next frame.
    Platform().SetWindowMode({r.width, r.height, true});
    MonoExtensions::CallActionDelayed(
        *this, [check = IfAlive(*this, &ScreenOptions::CheckAppliedResolution), r] { check(r); });
}

// The second half of Apply. Take 1280x720 with full screen off: the first step made the window
// full screen, so the flags differ here, and the window is set again to 1280x720 without full
// screen. The keys then get 1280, 720 and 0.
void ScreenOptions::CheckAppliedResolution(engine::DisplayMode r) {
    const engine::WindowMode window = Platform().GetWindowMode();
    if (window.width == r.width && window.height == r.height &&
        window.fullscreen == mGoToFullscreen) {
        return;
    }
    Debug::Log("Resolution Changed: {0} x {1}, fullscreen? {2}", r.width, r.height,
               mGoToFullscreen ? "True" : "False");
    Platform().SetWindowMode({r.width, r.height, mGoToFullscreen});
    SaveManager::SetInt(HEIGHT_KEY, r.height);
    SaveManager::SetInt(WIDTH_KEY, r.width);
    SaveManager::SetInt(FULLSCREEN_KEY, mGoToFullscreen ? 1 : 0);
}

void ScreenOptions::HandleSoundSliderScrolled(const engine::Scrollbar& scrollbar) {
    // Skips values placed by code; a drag by the player goes on to be stored and heard.
    if (placingControls_) return;
    UpdateSoundVolume(scrollbar.value());
}

void ScreenOptions::HandleMusicSliderScrolled(const engine::Scrollbar& scrollbar) {
    if (placingControls_) return;
    UpdateMusicVolume(scrollbar.value());
}

// Moves the slider quietly and then sets the volume itself, so the change is stored and sounded
// once, and also when there is no slider. The former volume is not kept, so pressing again does
// not bring it back.
void ScreenOptions::HandleMuteButton() {
    if (soundSlider) Quietly([this] { soundSlider->SetValue(0); });
    UpdateSoundVolume(0);
}

void ScreenOptions::HandleMusicMuteButton() {
    // Quiet for the same reason, so the music volume is stored once.
    if (musicSlider) Quietly([this] { musicSlider->SetValue(0); });
    UpdateMusicVolume(0);
}

// Nothing needs saving here: volumes were stored as they changed, and a size picked without Apply
// stays a mere choice.
void ScreenOptions::HandleBackClicked() {
    gameObject().SetActive(false);
}

// Only asks. The deletion hangs on the "Yes" callback, which does nothing if the page is gone by
// then; "No" has no callback.
void ScreenOptions::HandleResetButton() {
    PopupManager::Instance()->ShowPopupTwoButtons("Are you sure you want to reset all save data?",
                                                  "Yes", IfAlive(*this, &ScreenOptions::ResetSave),
                                                  "No", nullptr, true);
}

void ScreenOptions::ResetSave() {
    AchievementManager::ResetAchievements();
    // The data is deleted before the menu scene is asked for, so the menu that loads starts from
    // the emptied save.
    SaveManager::DeleteAll();
    engine::Engine::Current().LoadScene("mainmenu");
    if (screenChallenge) screenChallenge->Init();
}

void ScreenOptions::SetLightRankClicked() {
    PopupManager::Instance()->ShowPopupTwoButtons("Reset your Light World rank to 1?", "Rank 1",
                                                  IfAlive(*this, &ScreenOptions::ResetLightRank),
                                                  "No", nullptr, true);
}

void ScreenOptions::SetDarkRankClicked() {
    PopupManager::Instance()->ShowPopupTwoButtons("Reset your Dark World rank to 1?", "Rank 1",
                                                  IfAlive(*this, &ScreenOptions::ResetDarkRank),
                                                  "No", nullptr, true);
}

// Only the rank itself: the ladder's value, streak and last result stay as they are.
void ScreenOptions::ResetLightRank() {
    // The rank is written before the scene is loaded, so the new menu reads 1.
    SaveManager::SetInt("currentRank", 1);
    engine::Engine::Current().LoadScene("mainmenu");
}

// The Dark World rank has its own key, so resetting either world leaves the other's rank alone.
void ScreenOptions::ResetDarkRank() {
    SaveManager::SetInt("dCurrentRank", 1);
    engine::Engine::Current().LoadScene("mainmenu");
}

void ScreenOptions::StartPlacementMatch(bool darkWorld) {
    // Shown before the match is asked for, so the player sees it while the match starts.
    if (loadingScreen) loadingScreen->SetActive(true);
    MainMenu::StartMatch(MatchSettings::NextMatch(GameMode::Placement, darkWorld));
}

void ScreenOptions::HandleLightWorldPlacementMatch() {
    StartPlacementMatch(false);
}

void ScreenOptions::HandleDarkWorldPlacementMatch() {
    StartPlacementMatch(true);
}

// The records panel has its own back button; nothing is left to do here.
void ScreenOptions::ClickedLeaderboardBack() {}

void ScreenOptions::HandlePlaySettingsButton() {
    // Create does not set this reference; until someone does, the button has no effect.
    if (playSettings) playSettings->Open();
}

// Builds the whole page and returns it still hidden. The play settings, the practice screen and
// the menu's music source are not set here, so the caller has to supply them, and the handlers
// test each before use.
ScreenOptions* ScreenOptions::Create(engine::Engine& e) {
    engine::GameObject* screen = MenuLayout::Screen(e, "settingsObject", "Options");
    // Hidden before the component is added, so the page is not active while its references are
    // still being filled in.
    screen->SetActive(false);
    auto* options = screen->AddComponent<ScreenOptions>();
    engine::Transform* root = &screen->transform();
    const auto text = [&](const std::string& name, const std::string& value, engine::Vec3 at,
                          float size) {
        return MenuLayout::Text(e, name, value, at, size, root, Depth::Screen);
    };
    const auto button = [&](const std::string& name, const std::string& label, engine::Vec3 at,
                            engine::Vec2 size) {
        return MenuLayout::Button(e, name, label, at, size, root, Depth::Screen);
    };
    options->backButton = button("backButton", "Back", {-520, -300, 0}, {160, 54});

    // The window, left.
    text("displayTitle", "Display", {-320, 220, 0}, 30);
    options->previousResolutionButton =
        button("previousResolutionButton", "<", {-480, 155, 0}, {60, 54});
    options->resolutionLabel = text("resolutionLabel", "", {-320, 155, 0}, 30);
    options->nextResolutionButton = button("nextResolutionButton", ">", {-160, 155, 0}, {60, 54});
    options->fullscreenToggle = MenuLayout::Toggle(e, "fullscreenToggle", "Full screen",
                                                   {-420, 90, 0}, root, Depth::Screen);
    // The toggle's own picture serves as its box. Its colour is read now, before Update first
    // paints it, to have the unticked colour to return to.
    options->fullscreenBox_ =
        options->fullscreenToggle->gameObject().GetComponent<engine::SpriteRenderer>();
    if (options->fullscreenBox_) options->boxOffColor_ = options->fullscreenBox_->color;
    options->applyResolutionButton =
        button("applyResolutionButton", "Apply", {-320, 25, 0}, {200, 54});

    // The volumes, right.
    text("soundTitle", "Sound", {320, 220, 0}, 30);
    text("soundSliderText", "Effects", {110, 155, 0}, 24);
    options->soundSlider =
        MenuLayout::Slider(e, "soundSlider", {320, 155, 0}, kSliderWidth, root, Depth::Screen);
    // Needs the slider made just above, as the bar becomes its child and takes its name.
    options->soundFill_ = Fill(e, *options->soundSlider);
    options->muteButton = button("muteButton", "Mute", {540, 155, 0}, {110, 48});
    text("musicSliderText", "Music", {110, 90, 0}, 24);
    options->musicSlider =
        MenuLayout::Slider(e, "musicSlider", {320, 90, 0}, kSliderWidth, root, Depth::Screen);
    options->musicFill_ = Fill(e, *options->musicSlider);
    options->musicMuteButton = button("musicMuteButton", "Mute", {540, 90, 0}, {110, 48});

    // The save data, left, and the placement matches, right.
    text("saveDataTitle", "Save data", {-320, -60, 0}, 30);
    // Rows 60 apart with buttons 54 high leave 6 between them. The last one ends at -267, and the
    // Back button, which it partly overlaps sideways, begins at -273, so another row would not
    // fit.
    options->resetButton = button("resetButton", "Reset all data", {-320, -120, 0}, {300, 54});
    options->setLightRankButton =
        button("setLightRankButton", "Light World rank to 1", {-320, -180, 0}, {300, 54});
    options->setDarkRankButton =
        button("setDarkRankButton", "Dark World rank to 1", {-320, -240, 0}, {300, 54});
    text("placementTitle", "Placement match", {320, -60, 0}, 30);
    options->lightWorldPlacementButton =
        button("lightWorldPlacementButton", "Light World placement", {320, -120, 0}, {330, 54});
    options->darkWorldPlacementButton =
        button("darkWorldPlacementButton", "Dark World placement", {320, -180, 0}, {330, 54});

    options->playSettingsButton = PlaySettingsOpener(e, *root);

    // Left empty here; OnEnable writes the version into it.
    options->versionNumber = text("versionNumber", "", {560, -320, 0}, 20);
    engine::TextMesh* loading = text("loadingScreen", "Loading...", {320, -260, 0}, 34);
    // Stays hidden until StartPlacementMatch shows it.
    loading->gameObject().SetActive(false);
    options->loadingScreen = &loading->gameObject();

    // The corner groups are made last because they take the transforms of pieces that must already
    // exist.
    MenuCanvas::Gather(e, "playSettingsCorner", root, MenuCanvas::TOP_RIGHT, {}, 1.3f,
                       {&options->playSettingsButton->transform()});
    MenuCanvas::Gather(e, "versionCorner", root, MenuCanvas::BOTTOM_RIGHT, {},
                       MenuCanvas::CORNER_SCALE, {&options->versionNumber->transform()});
    // The page is full from edge to edge, its last row just above the Back button: it takes the
    // smaller steps and keeps its size above.
    MenuCanvas::FitScreen(e, *root, options->backButton->transform(), {1216, 560}, 1);
    return options;
}
