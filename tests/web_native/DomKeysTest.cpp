/*
 * Checks how browser key events become the engine's key names, which keys are left to the browser,
 * and which presses switch full screen. The cases are tables of plain strings passed straight to
 * the platform functions, so no browser or page is needed. A key is named from its code, with the
 * typed key used when the code is empty. An empty name means that the game has no name for the
 * key.
 */
#include <gtest/gtest.h>

#include "platform/web/DomKeys.h"

namespace {

using platform::DomKeyName;

// One key event and the name expected for it; code and key are what the DOM event would carry.
struct DomKeyCase {
    const char* code;
    const char* key;
    const char* name;
};

TEST(DomKeys, CodesNameTheKeysTheWindowNames) {
    // The rows without a name guard the edges of the pattern matching: F12 is named but F13, F0
    // and F01 are not, and KeyAB and Keya fail because one capital letter must follow Key.
    const DomKeyCase cases[] = {
        {"KeyA", "a", "A"},
        {"KeyZ", "z", "Z"},
        // The key's place counts, not what the layout types there.
        {"KeyQ", "a", "Q"},
        {"Digit0", "0", "0"},
        {"Digit7", "&", "7"},
        {"ArrowLeft", "ArrowLeft", "Left"},
        {"ArrowRight", "ArrowRight", "Right"},
        {"ArrowUp", "ArrowUp", "Up"},
        {"ArrowDown", "ArrowDown", "Down"},
        {"Enter", "Enter", "Return"},
        {"NumpadEnter", "Enter", "Return"},
        {"Backspace", "Backspace", "Backspace"},
        {"Escape", "Escape", "Escape"},
        {"Space", " ", "Space"},
        {"Tab", "Tab", "Tab"},
        {"Equal", "+", "Plus"},
        {"NumpadAdd", "+", "Plus"},
        {"Minus", "-", "Minus"},
        {"NumpadSubtract", "-", "Minus"},
        {"F1", "F1", "F1"},
        {"F10", "F10", "F10"},
        {"F12", "F12", "F12"},
        // Keys the game has no name for, and codes that only look like named ones.
        {"F13", "F13", ""},
        {"F0", "F0", ""},
        {"F01", "F1", ""},
        {"Fn", "Fn", ""},
        {"ShiftLeft", "Shift", ""},
        {"Numpad7", "7", ""},
        {"KeyAB", "a", ""},
        {"Keya", "a", ""},
        {"Digit", "", ""},
        {"Quote", "'", ""},
    };
    for (const DomKeyCase& c : cases) {
        // Tells which row failed, since every row shares the same expectation line.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DomKeyName(c.code, c.key), c.name);
    }
}

// Here only the typed text is left to go by, so a and Q both come out as capitals, and = counts as
// Plus just as + does. A letter outside the basic alphabet, such as é, gets no name.
TEST(DomKeys, WithNoCodeTheTypedKeyNamesIt) {
    const DomKeyCase cases[] = {
        {"", "a", "A"},
        {"", "Q", "Q"},
        {"", "5", "5"},
        {"", " ", "Space"},
        {"", "Enter", "Return"},
        {"", "+", "Plus"},
        {"", "=", "Plus"},
        {"", "-", "Minus"},
        {"", "ArrowUp", "Up"},
        {"", "F3", "F3"},
        {"", "Escape", "Escape"},
        {"", "Unidentified", ""},
        {"", "é", ""},
        {"", "", ""},
    };
    for (const DomKeyCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(DomKeyName(c.code, c.key), c.name);
    }
}

TEST(DomKeys, TheBrowserKeepsReloadFullScreenAndItsTools) {
    // Owning is separate from naming: F12 has a name in the first test and still belongs to the
    // browser.
    for (const char* code : {"F5", "F11", "F12"}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(platform::BrowserOwnsKey(code));
    }
    for (const char* code : {"F1", "F10", "Tab", "Backspace", "ArrowUp"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(platform::BrowserOwnsKey(code));
    }
}

TEST(DomKeys, TheKeysBoundToFullscreenAndAltEnterSwitchFullScreen) {
    engine::InputBindings bindings;
    // Makes G true through the bindings, while Return needs Alt and is not bound here. Alt alone
    // is not enough, as the rows for Z and for the empty name show.
    bindings.BindKey(engine::Action::Fullscreen, 1, "G");
    struct Case {
        const char* name;
        bool alt;
        bool toggles;
    };
    const Case cases[] = {
        {"G", false, true},  {"Return", true, true}, {"Return", false, false},
        {"Z", false, false}, {"", true, false},      {"Z", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.alt ? " with Alt" : ""));
        EXPECT_EQ(platform::TogglesFullscreen(c.name, c.alt, bindings), c.toggles);
    }
}

}  // namespace
