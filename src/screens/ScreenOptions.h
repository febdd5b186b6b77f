#pragma once

#include <vector>

#include "engine/Backend.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"

class ScreenChallenge;
class ScreenPlaySettings;

// The settings screen of the main menu: the window's size and full screen, the volumes, the
// resets of the save data and of one world's rank, the placement matches and the version.
class ScreenOptions : public engine::Component {
  public:
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> applyResolutionButton;
    engine::Ref<engine::Button> previousResolutionButton;
    engine::Ref<engine::Button> nextResolutionButton;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Button> muteButton;
    engine::Ref<engine::Button> musicMuteButton;
    engine::Ref<engine::Scrollbar> soundSlider;
    engine::Ref<engine::Scrollbar> musicSlider;
    engine::Ref<engine::Toggle> fullscreenToggle;
    engine::Ref<engine::TextMesh> resolutionLabel;
    engine::Ref<engine::TextMesh> versionNumber;
    engine::Ref<engine::AudioSource> mainMenuAudioSource;
    engine::Ref<ScreenChallenge> screenChallenge;
    engine::Ref<engine::GameObject> loadingScreen;

    // The layout's own controls for the operations below that nothing else calls.
    engine::Ref<engine::Button> setLightRankButton;
    engine::Ref<engine::Button> setDarkRankButton;
    engine::Ref<engine::Button> lightWorldPlacementButton;
    engine::Ref<engine::Button> darkWorldPlacementButton;
    // Opens the page of how a match looks and moves.
    engine::Ref<engine::Button> playSettingsButton;
    engine::Ref<ScreenPlaySettings> playSettings;

    std::vector<engine::DisplayMode> mAvailableResolutions;
    int mResolutionIndex = 0;
    bool mGoToFullscreen = false;

    // Narrower display modes are not offered.
    static constexpr int MIN_RESOLUTION_WIDTH = 1000;
    // The engine's own keys for the window at the next start.
    static constexpr const char* HEIGHT_KEY = "Screenmanager Resolution Height";
    static constexpr const char* WIDTH_KEY = "Screenmanager Resolution Width";
    static constexpr const char* FULLSCREEN_KEY = "Screenmanager Is Fullscreen mode";

    // The sound effects' volume, stored and heard at once; the main menu's sound button uses
    // it too.
    static void UpdateSoundVolume(float value);
    void UpdateMusicVolume(float value);
    // Ascending by width, then by height; modes of one size at several rates are equal.
    static bool SortByWidthThenHeight(const engine::DisplayMode& a, const engine::DisplayMode& b);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void InitializeResolutions();
    void UpdateResolutionLabel();
    void UpdateFullscreenCheckbox();
    void PreviousResolutionClicked();
    void NextResolutionClicked();
    void OnFullscreenToggled(const engine::Toggle& theToggleButton);
    void ApplyResolutionClicked();
    void HandleSoundSliderScrolled(const engine::Scrollbar& scrollbar);
    void HandleMusicSliderScrolled(const engine::Scrollbar& scrollbar);
    void HandleMuteButton();
    void HandleMusicMuteButton();
    void HandleBackClicked();
    void HandleResetButton();
    void ResetSave();
    void SetLightRankClicked();
    void SetDarkRankClicked();
    void ResetLightRank();
    void ResetDarkRank();
    void StartPlacementMatch(bool darkWorld);
    void HandleLightWorldPlacementMatch();
    void HandleDarkWorldPlacementMatch();
    void ClickedLeaderboardBack();
    void HandlePlaySettingsButton();

    // Builds the screen over the main menu, inactive until the menu opens it.
    static ScreenOptions* Create(engine::Engine& e);

  private:
    // mResolutionIndex within the list; the list must not be empty.
    int ChosenIndex() const;
    // The second step of applying: the platform has had a frame to take the first.
    void CheckAppliedResolution(engine::DisplayMode r);
    // Moves a control without running its handler: only the player's moves are heard.
    template <class Place>
    void Quietly(Place place);

    bool placingControls_ = false;
    // What the toolkit does not draw: how far along each slider is, and the toggle's state.
    engine::Ref<engine::ProgressBar> soundFill_;
    engine::Ref<engine::ProgressBar> musicFill_;
    engine::Ref<engine::SpriteRenderer> fullscreenBox_;
    engine::Color boxOffColor_;
};
