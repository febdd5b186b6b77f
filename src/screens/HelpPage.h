#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "support/Singleton.h"

// The help overlays of both worlds. A click anywhere closes the one on screen without the
// click reaching the board; so do Escape ("Menu"), "Cancel" and its close button, which has
// the keys' focus while the page is up.
class HelpPage : public Singleton<HelpPage> {
  public:
    static constexpr const char* CLOSE_BUTTON = "closeButton";

    engine::Ref<engine::GameObject> helpObject;
    engine::Ref<engine::GameObject> darkWorldHelpObject;

    // The overlay of the world being played; none when the scene has not built it.
    engine::GameObject* currentHelpObject() const;
    bool CurrentHelpVisible() const;
    void SetCurrentHelpVisible(bool visible);
    void ToggleCurrentHelp() { SetCurrentHelpVisible(!CurrentHelpVisible()); }

    void Start() override;
    void Update() override;
    // The keys' way out: hidden on the next frame, so the match, seeing help still up, does
    // not take the same press for something of its own.
    void CloseByKey();
    // The close button of an overlay, or none.
    static engine::Button* CloseButtonOf(engine::GameObject& overlay);

  private:
    // Whether the overlay was up when the last frame's step ended: the click that opens it
    // (on the help button, before this step runs) must not close it again.
    bool mWasVisible = false;
};
