/*
 * Turns input events into single words and back, and plays them into an input feed. The factory
 * functions fill in the fields that their kind uses and leave the others at their defaults.
 * ApplyTo, Text and Parse each branch on the kind, so a new kind needs a case in all three, and a
 * change to what Text writes needs the same change in Parse. Parse gives either a whole event or
 * none.
 */
#include "engine/replay/InputEvent.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/FloatChars.h"
#include "engine/Input.h"

namespace engine {

namespace {

char ChangeMark(InputEvent::Change change) {
    switch (change) {
        case InputEvent::Change::Press:
            return '+';
        case InputEvent::Change::Release:
            return '-';
        case InputEvent::Change::Tap:
            return '*';
    }
    // Reached only with a value outside the enum; ChangeOf refuses this mark.
    return '?';
}

std::optional<InputEvent::Change> ChangeOf(char mark) {
    if (mark == '+') return InputEvent::Change::Press;
    if (mark == '-') return InputEvent::Change::Release;
    if (mark == '*') return InputEvent::Change::Tap;
    return std::nullopt;
}

// Names are single words of letters, digits and underscores, so a line splits on spaces.
bool IsName(std::string_view text) {
    // Leaving out '=' and the change marks lets Parse tell where a name ends.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// The number must take up the whole text, so "1.5x" is refused, as are an empty text, infinities
// and NaN.
template <class F>
std::optional<F> Read(std::string_view text) {
    F value{};
    const char* end = text.data() + text.size();
    const auto [stop, ec] = FloatFromChars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A press or release of a control that the feed holds by name.
template <class Set>
void PressOrRelease(Set&& set, const std::string& name, InputEvent::Change change) {
    // A tap passes both tests and sends down, then up, in that order; a press or a release passes
    // one.
    if (change != InputEvent::Change::Release) set(name, true);
    if (change != InputEvent::Change::Press) set(name, false);
}

}  // namespace

std::string ExactText(float value) {
    return ShortestFloatText(value);
}
std::string ExactText(double value) {
    return ShortestFloatText(value);
}
std::optional<float> ReadFloat(std::string_view text) {
    return Read<float>(text);
}
std::optional<double> ReadDouble(std::string_view text) {
    return Read<double>(text);
}

InputEvent InputEvent::PointerAt(Vec2 point) {
    InputEvent e;
    e.kind = Kind::Pointer;
    e.point = point;
    return e;
}

InputEvent InputEvent::MouseButton(int button, Change change) {
    InputEvent e;
    e.kind = Kind::Mouse;
    e.button = button;
    e.change = change;
    return e;
}

// Meant for Key and VirtualButton, the kinds that use both a name and a change; the kind is stored
// unchecked.
InputEvent InputEvent::Control(Kind kind, std::string name, Change change) {
    InputEvent e;
    e.kind = kind;
    e.name = std::move(name);
    e.change = change;
    return e;
}

InputEvent InputEvent::AxisValue(std::string name, float value) {
    InputEvent e;
    e.kind = Kind::Axis;
    e.name = std::move(name);
    e.value = value;
    return e;
}

InputEvent InputEvent::WindowClosed() {
    InputEvent e;
    e.kind = Kind::Close;
    return e;
}

void InputEvent::ApplyTo(InputFeed& feed) const {
    switch (kind) {
        case Kind::Pointer:
            feed.SetPointer(point);
            break;
        case Kind::Mouse:
            // A mouse button goes by its number, so the name passed along is ignored.
            PressOrRelease([&](const std::string&, bool down) { feed.SetButton(button, down); },
                           name, change);
            break;
        case Kind::Key:
            PressOrRelease([&](const std::string& n, bool down) { feed.SetKey(n, down); }, name,
                           change);
            break;
        case Kind::VirtualButton:
            PressOrRelease([&](const std::string& n, bool down) { feed.SetVirtualButton(n, down); },
                           name, change);
            break;
        case Kind::Axis:
            feed.SetAxis(name, value);
            break;
        case Kind::Close:
            break;
    }
}

// Names and button numbers are written as they are. For Parse to read the word back, a name must
// satisfy IsName and a mouse button must be 0 or 1.
std::string InputEvent::Text() const {
    switch (kind) {
        case Kind::Pointer:
            return "p" + ExactText(point.x) + "," + ExactText(point.y);
        case Kind::Mouse:
            return "m" + std::to_string(button) + ChangeMark(change);
        case Kind::Key:
            return "k" + name + ChangeMark(change);
        case Kind::VirtualButton:
            return "v" + name + ChangeMark(change);
        case Kind::Axis:
            return "a" + name + "=" + ExactText(value);
        case Kind::Close:
            return "close";
    }
    return "";
}

std::optional<InputEvent> InputEvent::Parse(std::string_view word) {
    if (word == "close") return WindowClosed();
    // From here on rest has at least one character, which the calls to rest.back() below rely on.
    if (word.size() < 2) return std::nullopt;
    const std::string_view rest = word.substr(1);
    switch (word.front()) {
        case 'p': {
            // The split is at the first comma; in "p1,2,3" the second number would be "2,3", which
            // ReadFloat refuses.
            const size_t comma = rest.find(',');
            if (comma == std::string_view::npos) return std::nullopt;
            const auto x = ReadFloat(rest.substr(0, comma));
            const auto y = ReadFloat(rest.substr(comma + 1));
            if (!x || !y) return std::nullopt;
            return PointerAt({*x, *y});
        }
        case 'm': {
            const auto change = ChangeOf(rest.back());
            // Exactly one digit and one mark: "m1-" is a release of button 1, while "m2+" and
            // "m10+" are no events.
            if (rest.size() != 2 || (rest[0] != '0' && rest[0] != '1') || !change) {
                return std::nullopt;
            }
            return MouseButton(rest[0] - '0', *change);
        }
        case 'k':
        case 'v': {
            const auto change = ChangeOf(rest.back());
            // The last character is the mark and what precedes it the name, so "kR+" gives "R".
            // For "k+" the name is empty and IsName turns it down.
            const std::string_view name = rest.substr(0, rest.size() - 1);
            if (!change || !IsName(name)) return std::nullopt;
            return Control(word.front() == 'k' ? Kind::Key : Kind::VirtualButton, std::string(name),
                           *change);
        }
        case 'a': {
            // A name cannot contain '=', so the first one ends it: "aVertical=-1" splits into
            // "Vertical" and -1. With nothing after the '=' there is no value and no event.
            const size_t equals = rest.find('=');
            if (equals == std::string_view::npos || !IsName(rest.substr(0, equals))) {
                return std::nullopt;
            }
            const auto value = ReadFloat(rest.substr(equals + 1));
            if (!value) return std::nullopt;
            return AxisValue(std::string(rest.substr(0, equals)), *value);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace engine
