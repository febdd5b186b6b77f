#include "platform/sdl/InputMapping.h"

namespace platform {

namespace {
const char* const kHorizontal = "Horizontal";
const char* const kVertical = "Vertical";
}  // namespace

KeyBinding BindingForKey(SDL_Keycode key) {
    KeyBinding b;
    if (key >= SDLK_a && key <= SDLK_z) {
        b.key = std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    } else if (key >= SDLK_0 && key <= SDLK_9) {
        b.key = std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    } else if (key >= SDLK_F1 && key <= SDLK_F12) {
        b.key = "F" + std::to_string(key - SDLK_F1 + 1);
    }
    switch (key) {
        case SDLK_LEFT:
            b.key = "Left";
            [[fallthrough]];
        case SDLK_a:
            b.axis = kHorizontal;
            b.direction = -1;
            break;
        case SDLK_RIGHT:
            b.key = "Right";
            [[fallthrough]];
        case SDLK_d:
            b.axis = kHorizontal;
            b.direction = 1;
            break;
        case SDLK_UP:
            b.key = "Up";
            [[fallthrough]];
        case SDLK_w:
            b.axis = kVertical;
            b.direction = 1;
            break;
        case SDLK_DOWN:
            b.key = "Down";
            [[fallthrough]];
        case SDLK_s:
            b.axis = kVertical;
            b.direction = -1;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            b.key = "Return";
            [[fallthrough]];
        case SDLK_z:
            b.virtualButton = "Submit";
            break;
        case SDLK_BACKSPACE:
            b.key = "Backspace";
            [[fallthrough]];
        case SDLK_x:
            b.virtualButton = "Cancel";
            break;
        case SDLK_ESCAPE:
            b.key = "Escape";
            b.virtualButton = "Menu";
            break;
        case SDLK_h:
            b.virtualButton = "Help";
            break;
        case SDLK_SPACE:
            b.key = "Space";
            break;
        case SDLK_TAB:
            b.key = "Tab";
            b.virtualButton = "Panel";
            break;
        // "+" is the shifted "=" on many keyboards: either key means it.
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            b.key = "Plus";
            break;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            b.key = "Minus";
            break;
        default:
            break;
    }
    return b;
}

bool TogglesFullscreen(SDL_Keycode key, Uint16 modifiers) {
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    return key == SDLK_F11 || (enter && (modifiers & KMOD_ALT) != 0);
}

PadBinding BindingForControllerButton(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return {"Submit", "", 0};
        case SDL_CONTROLLER_BUTTON_B:
            return {"Cancel", "", 0};
        case SDL_CONTROLLER_BUTTON_START:
            return {"Menu", "", 0};
        case SDL_CONTROLLER_BUTTON_Y:
        case SDL_CONTROLLER_BUTTON_BACK:
            return {"Help", "", 0};
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return {"Panel", "", 0};
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return {"", kHorizontal, -1};
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return {"", kHorizontal, 1};
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return {"", kVertical, 1};
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return {"", kVertical, -1};
        default:
            return {};
    }
}

StickBinding BindingForControllerAxis(SDL_GameControllerAxis axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return {kHorizontal, 1};
        case SDL_CONTROLLER_AXIS_LEFTY:
            return {kVertical, -1};
        default:
            return {};
    }
}

int StickDirection(Sint16 raw, float deadZone) {
    const float value = raw < 0 ? raw / 32768.0f : raw / 32767.0f;
    if (value >= deadZone) return 1;
    if (value <= -deadZone) return -1;
    return 0;
}

int CombineDirections(int sum) {
    return sum > 0 ? 1 : (sum < 0 ? -1 : 0);
}

}  // namespace platform
