#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

// The match screen's own buttons, for the keys and a controller: "Panel" (Tab, a shoulder
// button) takes the keys from the board to the buttons, where the arrows move a focus ring and
// Submit presses; "Panel" again, "Cancel" or a click on the board gives them back. The board
// has its arrows otherwise.
class PanelFocus : public engine::Component {
  public:
    // Where the focus starts.
    engine::Ref<engine::Button> firstButton;

    void Update() override;
    bool on() const { return mOn; }

  private:
    void Enter();
    void Leave();

    bool mOn = false;
};
