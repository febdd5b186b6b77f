#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

class ScreenControls;

// The page of the options screen for how a match looks and moves: the threat overlay, the
// enemy phase's speed, the colour-blind palette, reduced motion and the UI scale. Each control
// shows the stored choice and stores a change at once. It takes the options screen's place while
// open.
class ScreenPlaySettings : public engine::Component {
  public:
    engine::Ref<engine::Toggle> threatOverlayToggle;
    // Cycles 1x, 2x, 4x; its label says which.
    engine::Ref<engine::Button> enemyPhaseSpeedButton;
    engine::Ref<engine::Toggle> colorBlindToggle;
    engine::Ref<engine::Toggle> reducedMotionToggle;
    // Cycles the UI scale 75 % to 200 %; its label says which.
    engine::Ref<engine::Button> uiScaleButton;
    engine::Ref<engine::Button> backButton;
    // Opens the page of key and controller bindings.
    engine::Ref<engine::Button> controlsButton;
    engine::Ref<ScreenControls> controls;
    // Where it was opened from, and where "Back" returns.
    engine::Ref<engine::GameObject> optionsScreen;
    engine::Ref<engine::Button> opener;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Shown in the options screen's place; the keys' focus follows when it was on the opener.
    void Open();
    void HandleBackClicked();
    void HandleControlsClicked();
    void HandleSpeedClicked();
    void HandleUiScaleClicked();
    void OnThreatOverlayToggled(bool on);
    void OnColorBlindToggled(bool on);
    void OnReducedMotionToggled(bool on);

    // Builds the page over the main menu, inactive until the options screen opens it.
    static ScreenPlaySettings* Create(engine::Engine& e);

  private:
    void ShowStored();
    void UpdateSpeedLabel();
    void UpdateUiScaleLabel();

    bool placingControls_ = false;
    engine::Color boxOffColor_;
};
