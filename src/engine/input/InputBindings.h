#pragma once

#include <string>

namespace engine {

// What one key means to the game. Any part may be empty: a key can name itself, press a virtual
// button and push an axis all at once (Escape is the key "Escape" and the button "Menu"; A is the
// key "A" and a push left).
struct KeyBinding {
    std::string key;
    std::string virtualButton;
    std::string axis;
    int direction = 0;
};

struct PadBinding {
    std::string virtualButton;
    std::string axis;
    int direction = 0;
};

// The one table from physical keys and controller buttons to what they mean, shared by every
// platform. Platforms name what was pressed and ask here, so a key means the same thing in a
// window and in a browser.
//
// Key names are the engine's (engine/Input.h): letters and digits as themselves, the others by
// a word ("Return", "Backspace", "Left", "F11", "Plus"). Controller buttons are named by their
// place on an A/B/X/Y pad whatever is printed on them: "A" is the bottom face button, "B" the
// right, "X" the left, "Y" the top; then "Back", "Start", "Guide", "LeftShoulder",
// "RightShoulder", "LeftStick", "RightStick", "DPadUp", "DPadDown", "DPadLeft", "DPadRight".
class InputBindings {
  public:
    // An unnamed key (empty name) means nothing.
    KeyBinding ForKey(const std::string& keyName) const;
    PadBinding ForPadButton(const std::string& buttonName) const;
};

}  // namespace engine
