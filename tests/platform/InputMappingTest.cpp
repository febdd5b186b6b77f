/*
 * Follows SDL keys and pad buttons through two steps: the platform layer turns a code into a name,
 * and a default-constructed InputBindings turns that name into a virtual button, or an axis with a
 * direction. The helpers run both steps together, so a row fails when either the naming or the
 * default table changes. Stick axes take no name and are checked directly through
 * BindingForControllerAxis, with the threshold of StickDirection tested apart.
 */
#include <gtest/gtest.h>

#include "engine/input/InputBindings.h"
#include "platform/sdl/InputMapping.h"

namespace {

using platform::BindingForControllerAxis;

// A window's key or button through its name to what the default table makes of it.
engine::KeyBinding BindingForKey(SDL_Keycode code) {
    // The table is a temporary that dies with this statement, so the binding is returned by value.
    return engine::InputBindings{}.ForKey(platform::KeyName(code));
}

engine::PadBinding BindingForControllerButton(SDL_GameControllerButton button) {
    return engine::InputBindings{}.ForPadButton(platform::PadButtonName(button));
}

// One expected row. An empty button or axis means the key drives none, and a row without an axis
// has direction 0.
struct KeyCase {
    SDL_Keycode code;
    // Several codes may share a name: SDLK_RETURN and SDLK_KP_ENTER both expect "Return".
    const char* key;
    const char* button;
    const char* axis;
    int direction;
};

// Rows such as F10 or 7 expect a name but no action, so the binding must carry the key's name even
// when the table has nothing for it. Left shift expects an empty name too.
TEST(InputMapping, KeysNameThemselvesPressButtonsAndPushAxes) {
    const KeyCase cases[] = {
        {SDLK_LEFT, "Left", "", "Horizontal", -1},
        {SDLK_RIGHT, "Right", "", "Horizontal", 1},
        {SDLK_UP, "Up", "", "Vertical", 1},
        {SDLK_DOWN, "Down", "", "Vertical", -1},
        {SDLK_a, "A", "", "Horizontal", -1},
        {SDLK_d, "D", "", "Horizontal", 1},
        {SDLK_w, "W", "", "Vertical", 1},
        {SDLK_s, "S", "", "Vertical", -1},
        {SDLK_z, "Z", "Submit", "", 0},
        {SDLK_RETURN, "Return", "Submit", "", 0},
        {SDLK_KP_ENTER, "Return", "Submit", "", 0},
        {SDLK_x, "X", "Cancel", "", 0},
        {SDLK_BACKSPACE, "Backspace", "Cancel", "", 0},
        {SDLK_ESCAPE, "Escape", "Menu", "", 0},
        {SDLK_r, "R", "Restart", "", 0},
        {SDLK_h, "H", "Help", "", 0},
        {SDLK_TAB, "Tab", "Panel", "", 0},
        {SDLK_F10, "F10", "", "", 0},
        {SDLK_F11, "F11", "Fullscreen", "", 0},
        {SDLK_F1, "F1", "", "", 0},
        {SDLK_7, "7", "", "", 0},
        {SDLK_SPACE, "Space", "", "", 0},
        {SDLK_PLUS, "Plus", "", "", 0},
        {SDLK_EQUALS, "Plus", "", "", 0},
        {SDLK_KP_PLUS, "Plus", "", "", 0},
        {SDLK_MINUS, "Minus", "", "", 0},
        {SDLK_KP_MINUS, "Minus", "", "", 0},
        {SDLK_LSHIFT, "", "", "", 0},
    };
    for (const KeyCase& c : cases) {
        const engine::KeyBinding b = BindingForKey(c.code);
        // The expectations below don't stop the loop, so the code is traced to tell which row
        // failed.
        SCOPED_TRACE(static_cast<int>(c.code));
        EXPECT_EQ(b.key, c.key);
        EXPECT_EQ(b.virtualButton, c.button);
        EXPECT_EQ(b.axis, c.axis);
        EXPECT_EQ(b.direction, c.direction);
    }
}

// The d-pad must give the same axes and directions as the arrow keys, and X must stay unbound.
TEST(InputMapping, ControllerButtons) {
    struct Case {
        SDL_GameControllerButton button;
        const char* virtualButton;
        const char* axis;
        int direction;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, "Submit", "", 0},
        {SDL_CONTROLLER_BUTTON_B, "Cancel", "", 0},
        {SDL_CONTROLLER_BUTTON_START, "Menu", "", 0},
        {SDL_CONTROLLER_BUTTON_Y, "Help", "", 0},
        {SDL_CONTROLLER_BUTTON_BACK, "Help", "", 0},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Panel", "", 0},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Panel", "", 0},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "", "Horizontal", -1},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "", "Horizontal", 1},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "", "Vertical", 1},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "", "Vertical", -1},
        {SDL_CONTROLLER_BUTTON_X, "", "", 0},
    };
    for (const Case& c : cases) {
        const engine::PadBinding b = BindingForControllerButton(c.button);
        SCOPED_TRACE(static_cast<int>(c.button));
        EXPECT_EQ(b.virtualButton, c.virtualButton);
        EXPECT_EQ(b.axis, c.axis);
        EXPECT_EQ(b.direction, c.direction);
    }
}

TEST(InputMapping, LeftStickDrivesTheAxesWithUpPositive) {
    EXPECT_EQ(BindingForControllerAxis(SDL_CONTROLLER_AXIS_LEFTX).axis, "Horizontal");
    EXPECT_EQ(BindingForControllerAxis(SDL_CONTROLLER_AXIS_LEFTX).sign, 1);
    // SDL reports a stick pushed up as negative y.
    EXPECT_EQ(BindingForControllerAxis(SDL_CONTROLLER_AXIS_LEFTY).axis, "Vertical");
    // The minus turns SDL's negative y into a positive Vertical, agreeing with the Up key's
    // direction of 1.
    EXPECT_EQ(BindingForControllerAxis(SDL_CONTROLLER_AXIS_LEFTY).sign, -1);
    EXPECT_EQ(BindingForControllerAxis(SDL_CONTROLLER_AXIS_RIGHTX).axis, "");
    EXPECT_EQ(BindingForControllerAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT).axis, "");
}

// Half of 32768 is 16384, and that value itself already counts as a push, while 16000 still gives
// 0. The row for -32768 matters because its positive counterpart does not fit in a Sint16.
TEST(InputMapping, StickDeadZoneIsHalfWay) {
    const std::pair<Sint16, int> cases[] = {
        {0, 0}, {16000, 0}, {16384, 1}, {32767, 1}, {-16000, 0}, {-16384, -1}, {-32768, -1},
    };
    for (auto [raw, direction] : cases)
        EXPECT_EQ(platform::StickDirection(raw), direction) << raw;
}

}  // namespace
