/*
 * Turns SDL key codes, controller types, buttons and stick axes into the engine's names and signs,
 * by lookups that keep no state. TogglesFullscreen builds on KeyName and looks the name up in the
 * bindings. StickDirection does not apply the sign that BindingForControllerAxis gives, so a
 * caller has to combine the two.
 */
#include "platform/sdl/InputMapping.h"

namespace platform {

std::string KeyName(SDL_Keycode key) {
    // SDL's letter codes are the lowercase ASCII ones in a row, so SDLK_c is 2 past SDLK_a and
    // gives "C".
    if (key >= SDLK_a && key <= SDLK_z)
        return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9)
        return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    // F1 to F12 have consecutive codes; F13 and up lie in another range and fall through to the
    // empty name.
    if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(key - SDLK_F1 + 1);
    switch (key) {
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "Return";
        case SDLK_BACKSPACE:
            return "Backspace";
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_SPACE:
            return "Space";
        case SDLK_TAB:
            return "Tab";
        // "+" is the shifted "=" on many keyboards: either key means it.
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            return "Plus";
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return "Minus";
        default:
            return "";
    }
}

bool TogglesFullscreen(SDL_Keycode key, Uint16 modifiers, const engine::InputBindings& bindings) {
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    // Tested before the bindings, so Alt+Enter works whatever they hold; KMOD_ALT covers the left
    // and the right Alt key.
    if (enter && (modifiers & KMOD_ALT) != 0) return true;
    return bindings.ForKey(KeyName(key)).virtualButton == "Fullscreen";
}

engine::GlyphFamily GlyphFamilyOf(SDL_GameControllerType type) {
    switch (type) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5:
            return engine::GlyphFamily::Shapes;
        // An unknown controller type lands here too, so letters are the fallback.
        default:
            return engine::GlyphFamily::Letters;
    }
}

std::string PadButtonName(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "A";
        case SDL_CONTROLLER_BUTTON_B:
            return "B";
        case SDL_CONTROLLER_BUTTON_X:
            return "X";
        case SDL_CONTROLLER_BUTTON_Y:
            return "Y";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "Back";
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return "Guide";
        case SDL_CONTROLLER_BUTTON_START:
            return "Start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "LeftStick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "RightStick";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "LeftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "RightShoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "DPadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "DPadDown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "DPadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "DPadRight";
        default:
            return "";
    }
}

namespace {
const char* const kHorizontal = "Horizontal";
const char* const kVertical = "Vertical";
}  // namespace

StickBinding BindingForControllerAxis(SDL_GameControllerAxis axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return {kHorizontal, 1};
        case SDL_CONTROLLER_AXIS_LEFTY:
            return {kVertical, -1};
        // The right stick and the triggers drive nothing: they get an empty axis name and sign 0.
        default:
            return {};
    }
}

int StickDirection(Sint16 raw, float deadZone) {
    // Sint16 reaches one further below zero than above, so each side has its own divisor: -32768
    // gives exactly -1 and 32767 exactly 1.
    return engine::StickDirection(raw < 0 ? raw / 32768.0f : raw / 32767.0f, deadZone);
}

}  // namespace platform
