/*
 * Compares each poll of the controllers with the one before and passes only the changes on to
 * HeldInputs. GamepadTracker::Update keeps the pads with the standard mapping, removes those that
 * are gone, adds the new ones, reports changed buttons and stick directions, and last stores the
 * poll in last_ for the next call. The button table and StandardAxisBinding turn the browser's
 * indices into engine names.
 */
#include "platform/web/StandardGamepad.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {
// The position is the button's index in the standard mapping. The empty names at 6 and 7 are the
// triggers, which Update skips.
constexpr std::array<const char*, 17> kButtons = {
    "A",      "B",        "X",        "Y",         "LeftShoulder", "RightShoulder",
    "",       "",         "Back",     "Start",     "LeftStick",    "RightStick",
    "DPadUp", "DPadDown", "DPadLeft", "DPadRight", "Guide"};

bool Pressed(const GamepadReading& r, size_t button) {
    // A pad may report fewer buttons than the table has; the absent ones count as up. An empty
    // reading therefore has nothing down.
    return button < r.pressed.size() && r.pressed[button];
}

int Direction(const GamepadReading& r, size_t axis) {
    const StandardAxis b = StandardAxisBinding(static_cast<int>(axis));
    if (axis >= r.axes.size() || b.axis.empty()) return 0;
    // With sign -1, a stick direction of 1 on axis 1 becomes -1 on "Vertical".
    return engine::StickDirection(r.axes[axis]) * b.sign;
}

// The same controller: a different one plugged into the same slot is another.
const GamepadReading* Find(const std::vector<GamepadReading>& readings, const GamepadReading& pad) {
    auto it = std::find_if(readings.begin(), readings.end(), [&](const GamepadReading& r) {
        return r.index == pad.index && r.id == pad.id;
    });
    return it == readings.end() ? nullptr : &*it;
}
}  // namespace

std::string StandardButtonName(int index) {
    if (index < 0 || index >= static_cast<int>(kButtons.size())) return "";
    return kButtons[static_cast<size_t>(index)];
}

StandardAxis StandardAxisBinding(int index) {
    if (index == 0) return {"Horizontal", 1};
    if (index == 1) return {"Vertical", -1};
    return {};
}

engine::GlyphFamily GamepadGlyphFamily(std::string_view id) {
    std::string lower(id);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Browsers put the vendor as "Vendor: 054c" or as the id's first field, "054c-...".
    const bool sony = lower.find("vendor: 054c") != std::string::npos || lower.starts_with("054c-");
    for (const char* name : {"dualshock", "dualsense", "playstation"}) {
        if (sony || lower.find(name) != std::string::npos) return engine::GlyphFamily::Shapes;
    }
    return engine::GlyphFamily::Letters;
}

void GamepadTracker::Update(const std::vector<GamepadReading>& readings, engine::HeldInputs& held,
                            engine::InputFeed& feed) {
    std::vector<GamepadReading> now;
    for (const GamepadReading& r : readings) {
        if (r.mapping == "standard") now.push_back(r);
    }
    // Removal comes before adding because RemovePad is told only the index: when another
    // controller has taken slot 0, removing afterwards would hit the new one.
    for (const GamepadReading& before : last_) {
        if (!Find(now, before)) held.RemovePad(before.index, feed);
    }
    static const GamepadReading kNothing;
    for (const GamepadReading& r : now) {
        const GamepadReading* found = Find(last_, r);
        if (!found) held.AddPad(r.index, GamepadGlyphFamily(r.id));
        // A new pad is compared with an empty reading, so a button already down on its first poll
        // is reported as a press.
        const GamepadReading& before = found ? *found : kNothing;
        for (size_t b = 0; b < kButtons.size(); ++b) {
            const bool down = Pressed(r, b);
            if (down == Pressed(before, b) || kButtons[b][0] == '\0') continue;
            held.PadButton(r.index, kButtons[b], down, feed);
        }
        // Only axes 0 and 1 have a binding.
        for (size_t a = 0; a < 2; ++a) {
            const int direction = Direction(r, a);
            if (direction == Direction(before, a)) continue;
            held.PadStick(r.index, StandardAxisBinding(static_cast<int>(a)).axis, direction, feed);
        }
    }
    // Replaced only now: `found` and `before` point into last_ during the loop.
    last_ = std::move(now);
}

}  // namespace platform
