/*
 * Declares the endless screen's component, whose references are filled from outside. Each is
 * tested before use, so a screen may lack some of them.
 */
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"

// The endless screen: the best floor of each of the four endless runs, the lifetime
// statistics, and the runs themselves.
class ScreenBonus : public engine::Component {
  public:
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> lightEndlessButton;
    engine::Ref<engine::Button> darkEndlessButton;
    engine::Ref<engine::Button> lightTimedEndlessButton;
    engine::Ref<engine::Button> darkTimedEndlessButton;
    engine::Ref<engine::TextMesh> lightHighScore;
    engine::Ref<engine::TextMesh> darkHighScore;
    engine::Ref<engine::TextMesh> lightTimedHighScore;
    engine::Ref<engine::TextMesh> darkTimedHighScore;
    engine::Ref<engine::TextMesh> statsText;
    // Shown when a run starts and hidden again by Init.
    engine::Ref<engine::GameObject> loadingScreen;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void UpdateText();
    void HandleBackClicked();
    void HandleLightEndless();
    void HandleDarkEndless();
    void HandleLightTimedEndless();
    void HandleDarkTimedEndless();
    // The four run handlers end here; the flags choose the world and whether the run is timed.
    void StartEndlessMatch(bool darkWorld, bool timed);

  private:
    // Set by the first Start. Init does not set it, so calling Init directly does not stop a later
    // Start from running it again.
    bool started_ = false;
};
