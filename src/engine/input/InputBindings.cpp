/*
 * Keeps the table of two keys and one controller button per action, and answers what a pressed key
 * or button means. ForKey and ForPadButton find the action that holds a name, then turn it into an
 * axis push or a virtual button named after the action. BindKey, BindPadButton and Restore keep
 * each non-empty name under a single action, and the lookups rely on that because they stop at the
 * first match. Serialise and Restore carry the table to and from one line of text.
 */
#include "engine/input/InputBindings.h"

#include <set>
#include <sstream>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {
const char* const kHorizontal = "Horizontal";
const char* const kVertical = "Vertical";

// Indexed by the value of Action, so the order must match the enum. Serialise writes these names
// too, so text stored under a name that has since changed is skipped by Restore.
const char* const kActionNames[kActionCount] = {"Submit", "Cancel", "Menu", "Help", "Restart",
                                                "Left",   "Right",  "Up",   "Down", "Fullscreen"};

// Today's keys, in the order the Controls popup names them.
const std::array<ActionBinding, kActionCount> kDefaults = {{
    {{"Z", "Return"}, "A"},
    {{"X", "Backspace"}, "B"},
    {{"Escape", ""}, "Start"},
    {{"H", ""}, "Y"},
    {{"R", ""}, ""},
    {{"Left", "A"}, "DPadLeft"},
    {{"Right", "D"}, "DPadRight"},
    {{"Up", "W"}, "DPadUp"},
    {{"Down", "S"}, "DPadDown"},
    {{"F11", ""}, ""},
}};

int IndexOf(Action action) {
    return static_cast<int>(action);
}

struct Push {
    const char* axis;
    int direction;
};

// Up is +1 and Down is -1 on the vertical axis. An empty result tells the callers that the action
// is a virtual button instead.
std::optional<Push> PushOf(Action action) {
    switch (action) {
        case Action::Left:
            return Push{kHorizontal, -1};
        case Action::Right:
            return Push{kHorizontal, 1};
        case Action::Up:
            return Push{kVertical, 1};
        case Action::Down:
            return Push{kVertical, -1};
        default:
            return std::nullopt;
    }
}

void Warn(const std::string& text) {
    LogEvents::Raise("Stored controls: " + text, "", LogType::Warning);
}

std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by))
        parts.push_back(part);
    // getline yields no part after a final separator, so it is added here: "Escape," gives
    // "Escape" and "", which keeps the second place present but empty. Empty text gives no parts
    // at all.
    if (!text.empty() && text.back() == by) parts.push_back("");
    return parts;
}

// Reads "Z,Return;A" into a binding; false when any part is not a name a binding may hold.
bool ReadBinding(const std::string& text, ActionBinding& binding, std::string& bad) {
    const std::vector<std::string> halves = Split(text, ';');
    if (halves.size() != 2) {
        bad = text;
        return false;
    }
    const std::vector<std::string> keys = Split(halves[0], ',');
    if (keys.size() > 2) {
        bad = halves[0];
        return false;
    }
    // Filled apart from the caller's binding, which is thus untouched when a later name is
    // refused. Places the text does not mention stay empty.
    ActionBinding read;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!keys[i].empty() && !IsKeyName(keys[i])) {
            bad = keys[i];
            return false;
        }
        read.keys[i] = keys[i];
    }
    if (!halves[1].empty() && !IsPadButtonName(halves[1])) {
        bad = halves[1];
        return false;
    }
    read.padButton = halves[1];
    binding = read;
    return true;
}
}  // namespace

const char* ActionName(Action action) {
    return kActionNames[IndexOf(action)];
}

std::optional<Action> ActionNamed(const std::string& name) {
    for (Action action : kActions) {
        if (name == ActionName(action)) return action;
    }
    return std::nullopt;
}

bool IsKeyName(const std::string& name) {
    static const std::set<std::string> kWords = {"Left",      "Right",  "Up",    "Down", "Return",
                                                 "Backspace", "Escape", "Space", "Plus", "Minus"};
    if (name.size() == 1)
        return (name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9');
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        const std::string digits = name.substr(1);
        if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
        // At most two characters, all digits, reach this point, so stoi can neither throw nor
        // overflow. Turning the number back into text refuses a leading zero: "F01" reads as 1,
        // and "1" differs from "01".
        const int n = std::stoi(digits);
        return n >= 1 && n <= 12 && std::to_string(n) == digits;
    }
    // Tab stays the way to the buttons beside the board.
    return kWords.contains(name);
}

bool IsPadButtonName(const std::string& name) {
    // The guide button belongs to the system.
    static const std::set<std::string> kNames = {"A",
                                                 "B",
                                                 "X",
                                                 "Y",
                                                 "Back",
                                                 "Start",
                                                 "LeftStick",
                                                 "RightStick",
                                                 "LeftShoulder",
                                                 "RightShoulder",
                                                 "DPadUp",
                                                 "DPadDown",
                                                 "DPadLeft",
                                                 "DPadRight"};
    return kNames.contains(name);
}

InputBindings::InputBindings() : actions_(kDefaults) {}

const ActionBinding& InputBindings::Of(Action action) const {
    return actions_[IndexOf(action)];
}

const ActionBinding& InputBindings::DefaultOf(Action action) {
    return kDefaults[IndexOf(action)];
}

// An empty name must be turned away first, or it would match the first action with an empty place,
// such as Menu's second key.
std::optional<Action> InputBindings::ActionOfKey(const std::string& keyName) const {
    if (keyName.empty()) return std::nullopt;
    for (Action action : kActions) {
        for (const std::string& key : Of(action).keys) {
            if (key == keyName) return action;
        }
    }
    return std::nullopt;
}

std::optional<Action> InputBindings::ActionOfPadButton(const std::string& buttonName) const {
    if (buttonName.empty()) return std::nullopt;
    for (Action action : kActions) {
        if (Of(action).padButton == buttonName) return action;
    }
    return std::nullopt;
}

KeyBinding InputBindings::ForKey(const std::string& keyName) const {
    KeyBinding b;
    if (keyName.empty()) return b;
    b.key = keyName;
    if (const auto action = ActionOfKey(keyName)) {
        if (const auto push = PushOf(*action)) {
            b.axis = push->axis;
            b.direction = push->direction;
        } else {
            b.virtualButton = ActionName(*action);
        }
    } else if (keyName == "Tab") {
        // IsKeyName refuses "Tab", so no action can hold it and this meaning cannot be bound away.
        b.virtualButton = "Panel";
    }
    return b;
}

PadBinding InputBindings::ForPadButton(const std::string& name) const {
    if (const auto action = ActionOfPadButton(name)) {
        if (const auto push = PushOf(*action)) return {"", push->axis, push->direction};
        return {ActionName(*action), "", 0};
    }
    // Reached only when no action holds the button. Once "Back" is bound to Cancel, say, it
    // returns "Cancel" above and stops meaning "Help".
    if (name == "Back") return {"Help", "", 0};
    if (name == "LeftShoulder" || name == "RightShoulder") return {"Panel", "", 0};
    return {};
}

// With the defaults, putting "X" in Submit's place 0 gives Cancel the "Z" that was there, leaves
// Submit with X and Return, and returns Cancel. An empty result covers a refused name or place, a
// key this action already had, and a key that was free.
std::optional<Action> InputBindings::BindKey(Action action, int place, const std::string& keyName) {
    if (place < 0 || place > 1 || !IsKeyName(keyName)) return std::nullopt;
    ActionBinding& own = actions_[IndexOf(action)];
    if (own.keys[place] == keyName) return std::nullopt;
    // The key sits in this action's other place, so the two trade places. Going on instead would
    // report the action itself as the one that lost the key.
    if (own.keys[1 - place] == keyName) {
        std::swap(own.keys[0], own.keys[1]);
        return std::nullopt;
    }
    const std::optional<Action> other = ActionOfKey(keyName);
    if (other) {
        // Must run before own.keys[place] is overwritten, since the other action receives its old
        // value. That value may be empty, which leaves the other action's place empty.
        for (std::string& key : actions_[IndexOf(*other)].keys) {
            if (key == keyName) key = own.keys[place];
        }
    }
    own.keys[place] = keyName;
    return other;
}

std::optional<Action> InputBindings::BindPadButton(Action action, const std::string& buttonName) {
    if (!IsPadButtonName(buttonName)) return std::nullopt;
    ActionBinding& own = actions_[IndexOf(action)];
    if (own.padButton == buttonName) return std::nullopt;
    const std::optional<Action> other = ActionOfPadButton(buttonName);
    // The other action takes this one's old button, even an empty one: giving "A" to Restart,
    // which has no default button, leaves Submit without any.
    if (other) actions_[IndexOf(*other)].padButton = own.padButton;
    own.padButton = buttonName;
    return other;
}

void InputBindings::ResetToDefaults() {
    actions_ = kDefaults;
}

// The order of the two keys counts, so Submit with Return before Z is no longer the default.
bool InputBindings::AreDefaults() const {
    return actions_ == kDefaults;
}

// Empty places keep their separators, so Restart's defaults become "Restart=R,;". No escaping is
// needed, because the names a binding may hold contain none of the separators.
std::string InputBindings::Serialise() const {
    std::string out;
    for (Action action : kActions) {
        const ActionBinding& b = Of(action);
        if (!out.empty()) out += "|";
        out +=
            std::string(ActionName(action)) + "=" + b.keys[0] + "," + b.keys[1] + ";" + b.padButton;
    }
    return out;
}

void InputBindings::Restore(const std::string& stored) {
    ResetToDefaults();
    if (stored.empty()) return;
    // Parts are collected by action first, so their order in the text does not matter and, if an
    // action appears twice, its last readable part wins.
    std::array<std::optional<ActionBinding>, kActionCount> read;
    for (const std::string& part : Split(stored, '|')) {
        const size_t equals = part.find('=');
        const auto action = ActionNamed(part.substr(0, equals));
        // The check for a missing "=" has to come before equals + 1 is used below, as npos + 1
        // wraps to 0 and would read the whole part as a binding.
        if (equals == std::string::npos || !action) {
            Warn("\"" + part + "\" names no action; it is left out");
            continue;
        }
        ActionBinding binding;
        std::string bad;
        if (!ReadBinding(part.substr(equals + 1), binding, bad)) {
            Warn("\"" + bad + "\" is not a key or button; " + ActionName(*action) +
                 " keeps its default");
            continue;
        }
        read[IndexOf(*action)] = binding;
    }
    for (Action action : kActions) {
        if (read[IndexOf(action)]) actions_[IndexOf(action)] = *read[IndexOf(action)];
    }
    // A key or button held twice stays with the first action that holds it.
    std::set<std::string> keys, buttons;
    // Runs over defaults as well as restored bindings, in kActions order. If the text only gives
    // Submit the key "X", Cancel's default "X" is cleared here, which keeps one action per name.
    for (Action action : kActions) {
        ActionBinding& b = actions_[IndexOf(action)];
        for (std::string& key : b.keys) {
            if (key.empty()) continue;
            if (!keys.insert(key).second) {
                Warn(key + " is bound twice; " + ActionName(action) + " lets it go");
                key.clear();
            }
        }
        if (!b.padButton.empty() && !buttons.insert(b.padButton).second) {
            Warn(b.padButton + " is bound twice; " + ActionName(action) + " lets it go");
            b.padButton.clear();
        }
    }
}

}  // namespace engine
