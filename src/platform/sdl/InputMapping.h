#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include <string>

#include "engine/input/HeldInputs.h"
#include "engine/input/LastDevice.h"

namespace platform {

// A stick axis: which engine axis it drives and with which sign (SDL's y grows downward,
// the engine's "Vertical" grows upward).
struct StickBinding {
    std::string axis;
    int sign = 0;
};

// The engine's name for a key (engine/input/InputBindings.h); empty for a key the game has no
// name for. The keypad's Enter, plus and minus are the same keys as the main ones.
std::string KeyName(SDL_Keycode key);
// The keys bound to "Fullscreen" (F11 by default) and Alt+Enter switch between a window and
// full screen; the game never sees them.
bool TogglesFullscreen(SDL_Keycode key, Uint16 modifiers,
                       const engine::InputBindings& bindings = engine::InputBindings{});
// How a controller of this type marks its face buttons: PlayStation pads by shapes.
engine::GlyphFamily GlyphFamilyOf(SDL_GameControllerType type);
// The engine's name for a controller button, by its place on the pad; empty for the rest.
std::string PadButtonName(SDL_GameControllerButton button);
StickBinding BindingForControllerAxis(SDL_GameControllerAxis axis);

// -1, 0 or 1 for a raw stick reading, with the engine's dead zone around the centre.
int StickDirection(Sint16 raw, float deadZone = engine::kStickDeadZone);

}  // namespace platform
