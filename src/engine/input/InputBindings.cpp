#include "engine/input/InputBindings.h"

namespace engine {

namespace {
const char* const kHorizontal = "Horizontal";
const char* const kVertical = "Vertical";

struct Push {
    const char* axis;
    int direction;
};

// Arrows and W/A/S/D both walk; the arrows also name themselves for the menus that read them.
bool DirectionOfKey(const std::string& name, Push& push) {
    if (name == "Left" || name == "A")
        push = {kHorizontal, -1};
    else if (name == "Right" || name == "D")
        push = {kHorizontal, 1};
    else if (name == "Up" || name == "W")
        push = {kVertical, 1};
    else if (name == "Down" || name == "S")
        push = {kVertical, -1};
    else
        return false;
    return true;
}

std::string ButtonOfKey(const std::string& name) {
    if (name == "Return" || name == "Z") return "Submit";
    if (name == "Backspace" || name == "X") return "Cancel";
    if (name == "Escape") return "Menu";
    if (name == "H") return "Help";
    if (name == "Tab") return "Panel";
    return "";
}
}  // namespace

KeyBinding InputBindings::ForKey(const std::string& keyName) const {
    KeyBinding b;
    if (keyName.empty()) return b;
    b.key = keyName;
    b.virtualButton = ButtonOfKey(keyName);
    Push push{};
    if (DirectionOfKey(keyName, push)) {
        b.axis = push.axis;
        b.direction = push.direction;
    }
    return b;
}

PadBinding InputBindings::ForPadButton(const std::string& name) const {
    if (name == "A") return {"Submit", "", 0};
    if (name == "B") return {"Cancel", "", 0};
    if (name == "Start") return {"Menu", "", 0};
    if (name == "Y" || name == "Back") return {"Help", "", 0};
    if (name == "LeftShoulder" || name == "RightShoulder") return {"Panel", "", 0};
    if (name == "DPadLeft") return {"", kHorizontal, -1};
    if (name == "DPadRight") return {"", kHorizontal, 1};
    if (name == "DPadUp") return {"", kVertical, 1};
    if (name == "DPadDown") return {"", kVertical, -1};
    return {};
}

}  // namespace engine
