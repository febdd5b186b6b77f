#pragma once

#include <vector>

#include "engine/Backend.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"

class ScreenChallenge;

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

    std::vector<engine::DisplayMode> mAvailableResolutions;
    int mResolutionIndex = 0;
    bool mGoToFullscreen = false;

    // The sound effects' volume, stored and heard at once; the main menu's sound button uses
    // it too.
    static void UpdateSoundVolume(float value);
    void UpdateMusicVolume(float value);

    void OnEnable() override;
    void OnDisable() override;
    void HandleBackClicked();

    // Builds the screen over the main menu, inactive until the menu opens it.
    static ScreenOptions* Create(engine::Engine& e);
};
