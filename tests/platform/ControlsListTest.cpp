/*
 * Checks that the Controls popup names the inputs that do something in a match. Keys, controller
 * buttons and sticks are each turned into their binding and skipped if it is empty; for the rest,
 * a word must appear in the popup's text. Keys and buttons take that word from the tables here, so
 * one that gains a binding but has no entry fails the test. A change to the bindings therefore has
 * to reach both the tables and the popup.
 */
#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "../match/MatchFixture.h"
#include "engine/input/InputBindings.h"
#include "match/ControlsSheet.h"
#include "platform/sdl/InputMapping.h"

namespace {

// How the Controls popup names each key and controller button that does something in a match.
const std::map<std::string, std::string> kKeyWords = {
    {"Left", "Arrow Keys"},
    {"Right", "Arrow Keys"},
    {"Up", "Arrow Keys"},
    {"Down", "Arrow Keys"},
    {"A", "WASD"},
    {"D", "WASD"},
    {"W", "WASD"},
    {"S", "WASD"},
    {"Z", "Z"},
    {"Return", "Enter"},
    {"X", "X"},
    {"Backspace", "Backspace"},
    {"Escape", "Escape"},
    {"H", "H"},
    {"R", "R"},
    {"Tab", "Tab"},
    {"F11", "F11"},
};
// Keyed by SDL's button number. A button left out, such as SDL_CONTROLLER_BUTTON_X, must have no
// binding, or the lookup in the test fails.
const std::map<int, std::string> kPadWords = {
    {SDL_CONTROLLER_BUTTON_A, "A"},
    {SDL_CONTROLLER_BUTTON_B, "B"},
    {SDL_CONTROLLER_BUTTON_Y, "Y"},
    {SDL_CONTROLLER_BUTTON_BACK, "Back"},
    {SDL_CONTROLLER_BUTTON_START, "Start"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "shoulder"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "shoulder"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "DPad"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "DPad"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "DPad"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "DPad"},
};
// Read by their own names in a match, beyond the virtual buttons and axes.
const std::vector<std::string> kKeysTheMatchReads = {"R"};

// Looks for whole words with matching case, so "A" is not found inside "Arrow". The word goes into
// the pattern unescaped, so table entries must not contain characters with a meaning in regular
// expressions.
bool Names(const std::string& text, const std::string& word) {
    return std::regex_search(text, std::regex("\\b" + word + "\\b"));
}

// Keycodes are too spread out to walk from end to end, so candidates are listed: 12 by name, then
// 26 letters, 10 digits and 12 function keys, 60 in all. A key outside this list goes unchecked
// even if it is bound.
std::vector<SDL_Keycode> EveryKey() {
    std::vector<SDL_Keycode> keys = {SDLK_LEFT,   SDLK_RIGHT,    SDLK_UP,     SDLK_DOWN,
                                     SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE, SDLK_BACKSPACE,
                                     SDLK_TAB,    SDLK_SPACE,    SDLK_LSHIFT, SDLK_DELETE};
    for (SDL_Keycode k = SDLK_a; k <= SDLK_z; ++k)
        keys.push_back(k);
    for (SDL_Keycode k = SDLK_0; k <= SDLK_9; ++k)
        keys.push_back(k);
    for (SDL_Keycode k = SDLK_F1; k <= SDLK_F12; ++k)
        keys.push_back(k);
    return keys;
}

class ControlsListTest : public MatchFixture {
  protected:
    // What the popup says, its message and the list beneath it.
    std::string ControlsText() {
        StartLevel(1);
        game()->controlsButton->OnPointerClick();
        Frames(1);
        PopupOneButton* popup = PopupManager::Instance()->CurrentPopup();
        // An empty text fails the caller's check of the opening words, so a popup that never came
        // up is noticed there.
        if (!popup) return "";
        engine::Transform* more = popup->transform().Find(ControlsSheet::MORE_KEYS_OBJECT);
        const auto* list = more ? more->gameObject().GetComponent<engine::TextMesh>() : nullptr;
        return popup->Text() + "\n" + (list ? list->text : "");
    }
};

TEST_F(ControlsListTest, ThePopupNamesEveryKeyAndControllerButtonThatDoesSomething) {
    const std::string text = ControlsText();
    ASSERT_TRUE(text.starts_with("Controls:\nArrow Keys or WASD to move cursor."));
    int named = 0;
    for (SDL_Keycode code : EveryKey()) {
        // A newly made InputBindings is asked, so changes to the engine's own bindings have no
        // effect on the result.
        const engine::KeyBinding b = engine::InputBindings{}.ForKey(platform::KeyName(code));
        const bool readByName = std::find(kKeysTheMatchReads.begin(), kKeysTheMatchReads.end(),
                                          b.key) != kKeysTheMatchReads.end();
        if (b.virtualButton.empty() && b.axis.empty() && !readByName) continue;
        SCOPED_TRACE("key " + b.key);
        const auto word = kKeyWords.find(b.key);
        // Has to be fatal, because the next line reads through word, which must not be end().
        ASSERT_NE(word, kKeyWords.end()) << "a key that does something and has no name here";
        EXPECT_TRUE(Names(text, word->second)) << word->second;
        ++named;
    }
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        const engine::PadBinding b = engine::InputBindings{}.ForPadButton(
            platform::PadButtonName(static_cast<SDL_GameControllerButton>(button)));
        if (b.virtualButton.empty() && b.axis.empty()) continue;
        SCOPED_TRACE("controller button " + std::to_string(button));
        const auto word = kPadWords.find(button);
        ASSERT_NE(word, kPadWords.end()) << "a button that does something and has no name here";
        EXPECT_TRUE(Names(text, word->second)) << word->second;
        ++named;
    }
    // Sticks get their bindings from a function of their own and need no table, as the one word
    // Joystick stands for each of them. They do not add to named.
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
        if (platform::BindingForControllerAxis(static_cast<SDL_GameControllerAxis>(axis))
                .axis.empty()) {
            continue;
        }
        EXPECT_TRUE(Names(text, "Joystick")) << "stick " << axis;
    }
    // Without this the test would pass if the bindings came back empty and the loops had skipped
    // everything.
    EXPECT_GT(named, 0);
}

}  // namespace
