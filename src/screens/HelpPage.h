#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "support/Singleton.h"

// The help overlays of both worlds. A click anywhere closes the one on screen without the
// click reaching the board.
class HelpPage : public Singleton<HelpPage> {
  public:
    engine::Ref<engine::GameObject> helpObject;
    engine::Ref<engine::GameObject> darkWorldHelpObject;

    // The overlay of the world being played; none when the scene has not built it.
    engine::GameObject* currentHelpObject() const;
    bool CurrentHelpVisible() const;
    void SetCurrentHelpVisible(bool visible);
    void ToggleCurrentHelp() { SetCurrentHelpVisible(!CurrentHelpVisible()); }

    void Start() override;
    void Update() override;

  private:
    // Whether the overlay was up when the last frame's step ended: the click that opens it
    // (on the help button, before this step runs) must not close it again.
    bool mWasVisible = false;
};
