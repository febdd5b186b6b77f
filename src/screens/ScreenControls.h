#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/input/InputBindings.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"

// The page for rebinding keys and controller buttons, opened from the play settings. One row
// per action with its two keys and its controller button: pick a place, press the new key or
// button. A key or button another action had moves over to this one and that action takes what
// the place held; the page says so. Every change is stored at once.
class ScreenControls : public engine::Component {
  public:
    // Places in a row: the first key, the second, the controller button.
    static constexpr int PLACES = 3;
    static constexpr int PAD_PLACE = 2;

    std::array<std::array<engine::Ref<engine::Button>, PLACES>, engine::kActionCount> places;
    engine::Ref<engine::TextMesh> statusText;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Button> backButton;
    // Where it was opened from, and where "Back" returns.
    engine::Ref<engine::GameObject> previousScreen;
    engine::Ref<engine::Button> opener;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Open();
    void HandleBackClicked();
    void HandleResetClicked();
    // Starts listening for the new key or button of that place.
    void Pick(engine::Action action, int place);
    bool listening() const;

    // The object name of a place's button, such as "controlsSubmitKey1" or "controlsUpPad".
    static std::string PlaceName(engine::Action action, int place);
    // Builds the page over the main menu, inactive until opened.
    static ScreenControls* Create(engine::Engine& e);

  private:
    void Caught(const std::string& name, bool isKey);
    void ShowBindings();
    void Store();

    engine::Action picked_ = engine::Action::Submit;
    int pickedPlace_ = 0;
};
