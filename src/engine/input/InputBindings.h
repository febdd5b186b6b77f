#pragma once

#include <array>
#include <optional>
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

// What a player can rebind. The first five and Restart and Fullscreen are virtual buttons of the
// same name; the four directions push the raw axes.
enum class Action { Submit, Cancel, Menu, Help, Restart, Left, Right, Up, Down, Fullscreen };
inline constexpr int kActionCount = 10;
inline constexpr std::array<Action, kActionCount> kActions = {
    Action::Submit, Action::Cancel, Action::Menu, Action::Help, Action::Restart,
    Action::Left,   Action::Right,  Action::Up,   Action::Down, Action::Fullscreen};

const char* ActionName(Action action);
std::optional<Action> ActionNamed(const std::string& name);

// Up to two keys and one controller button; an empty name is an empty place.
struct ActionBinding {
    std::array<std::string, 2> keys;
    std::string padButton;
    bool operator==(const ActionBinding&) const = default;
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
//
// Beside the bindable actions a few meanings are fixed: Tab and the shoulder buttons are
// "Panel", and Back is a second way to "Help". A key or button bound to an action means only
// that action.
class InputBindings {
  public:
    // The stored preference that holds the bindings.
    static constexpr const char* PREF_KEY = "inputBindings";

    InputBindings();

    // An unnamed key (empty name) means nothing.
    KeyBinding ForKey(const std::string& keyName) const;
    PadBinding ForPadButton(const std::string& buttonName) const;

    const ActionBinding& Of(Action action) const;
    static const ActionBinding& DefaultOf(Action action);
    // The action a key or controller button is bound to.
    std::optional<Action> ActionOfKey(const std::string& keyName) const;
    std::optional<Action> ActionOfPadButton(const std::string& buttonName) const;

    // Puts the key in the action's place 0 or 1. When another action had it, that one takes
    // the key this place held, so nothing is lost: the other action is returned.
    std::optional<Action> BindKey(Action action, int place, const std::string& keyName);
    // The same for the action's controller button.
    std::optional<Action> BindPadButton(Action action, const std::string& buttonName);
    void ResetToDefaults();
    bool AreDefaults() const;

    // One line per action, "Submit=Z,Return;A", joined by "|".
    std::string Serialise() const;
    // Reads what Serialise wrote. A part that cannot be read, names an unknown key or button, or
    // takes one already taken leaves that action at its default, with a warning in the log;
    // the rest is kept.
    void Restore(const std::string& stored);

  private:
    std::array<ActionBinding, kActionCount> actions_;
};

// The engine's names of keys and controller buttons that a binding may hold.
bool IsKeyName(const std::string& name);
bool IsPadButtonName(const std::string& name);

}  // namespace engine
