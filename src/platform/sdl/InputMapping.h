#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include <string>

namespace platform {

// What one physical key means to the engine. Any part may be empty: a key can name itself,
// press a virtual button and push an axis all at once (Escape is the key "Escape" and the
// button "Menu"; A is the key "A" and a push left).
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

// A stick axis: which engine axis it drives and with which sign (SDL's y grows downward,
// the engine's "Vertical" grows upward).
struct StickBinding {
    std::string axis;
    int sign = 0;
};

KeyBinding BindingForKey(SDL_Keycode key);
// F11 and Alt+Enter switch between a window and full screen; the game never sees them.
bool TogglesFullscreen(SDL_Keycode key, Uint16 modifiers);
PadBinding BindingForControllerButton(SDL_GameControllerButton button);
StickBinding BindingForControllerAxis(SDL_GameControllerAxis axis);

constexpr float kStickDeadZone = 0.5f;

// -1, 0 or 1 for a raw stick reading, with a dead zone around the centre.
int StickDirection(Sint16 raw, float deadZone = kStickDeadZone);

// The sign of the sum of pushes, so that opposite keys held together cancel out.
int CombineDirections(int sum);

}  // namespace platform
