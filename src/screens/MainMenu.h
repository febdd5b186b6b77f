#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "support/MatchSettings.h"
#include "support/Singleton.h"

// The main menu scene's controller: the logo, both worlds' ranks and play buttons, the sound
// button, the credits and the doors to the other menu screens. A match sets
// MatchSettings::menuToOpen before it returns here.
class MainMenu : public Singleton<MainMenu> {
  public:
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> darkWorldPlayButton;
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::Button> creditsButton;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> challengeButton;
    engine::Ref<engine::Button> bonusButton;
    engine::Ref<engine::Button> quitButton;
    engine::Ref<engine::Button> lightWorldRankButton;
    engine::Ref<engine::Button> darkWorldRankButton;
    engine::Ref<engine::Button> leaderboardButton;

    engine::Ref<engine::TextMesh> lightWorldRank;
    engine::Ref<engine::TextMesh> darkWorldRank;
    engine::Ref<engine::GameObject> newHereText;
    std::vector<engine::Ref<engine::TextMesh>> creditsText;

    engine::Ref<engine::GameObject> loadingText;
    engine::Ref<engine::GameObject> darkWorldLoadingText;
    engine::Ref<engine::GameObject> noSoundSprite;
    // Covers the whole screen and takes every click while it is up.
    engine::Ref<engine::GameObject> clickShield;
    engine::Ref<engine::GameObject> settingsObject;
    // The options screen's page of play settings, which takes that screen's place.
    engine::Ref<engine::GameObject> playSettingsObject;
    engine::Ref<engine::GameObject> controlsObject;
    engine::Ref<engine::GameObject> challengeObject;
    engine::Ref<engine::GameObject> bonusObject;
    engine::Ref<engine::GameObject> leaderboardObject;
    engine::Ref<engine::Transform> logoTransform;
    engine::Ref<engine::SpriteRenderer> creditsBg;
    engine::Ref<engine::AudioSource> audioSource;
    // The credits' fade, toward shown or hidden; creditsAlpha is how far shown they are.
    std::shared_ptr<engine::Tweener<float>> creditsTween;
    float creditsAlpha = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void HandlePlayButton();
    void HandleDarkWorldPlayButton();
    void HandleResetLightWorldButton();
    void HandleResetDarkWorldButton();
    void HandleSoundButton();
    void HandleCreditsButton();
    void HandleSettingsButton();
    void HandleChallengeButton();
    void HandleBonusButton();
    void HandleLeaderboardButton();
    void HandleQuitButton();

    void ResetLightWorld();
    void ResetDarkWorld();
    void VisitGreenlight();
    void UpdateCurrentRanks();
    void UpdateSound();
    void UpdateCreditsAlpha(float value);
    void PlayDarkWorld();
    // How every screen of the menu leaves for a match: the shield goes up against further
    // clicks, and the match scene loads.
    static void StartMatch(const MatchSettings& settings);
    // Cancel closes what lies on top: the credits, else the open sub-screen.
    void HandleCancel();

  private:
    // Both play buttons go, the shield goes up, and the match loads a little later.
    void LeaveForMatch();
    void FadeCredits(float target);
    // A word that rises from a control and goes.
    void FloatText(const std::string& text, const engine::GameObject& over);
    void LoadMatch();

    // Escape went down while a popup was up: that popup took it, so its release quits nothing.
    bool mEscapeAnsweredPopup = false;
};
