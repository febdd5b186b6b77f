/*
 * Tracks which keys and controller buttons are down and turns them into key, virtual button and
 * axis calls on an InputFeed. Key, PadButton, PadStick and RemovePad update the held state, then
 * Refresh derives the merged result from all of it, so no event has to know what else is held.
 * BeginPoll must come before a frame's events and EndPoll after them, because taps noted in
 * between are pushed by EndPoll and undone by the next BeginPoll.
 */
#include "engine/input/HeldInputs.h"

#include "engine/Input.h"

namespace engine {

namespace {
const char* const kAxes[] = {"Horizontal", "Vertical"};
const InputBindings kDefaultBindings;
}  // namespace

HeldInputs::HeldInputs() : bindings_(&kDefaultBindings) {}

void HeldInputs::BeginPoll(InputFeed& feed) {
    // Last frame's taps are over: back to what is held.
    if (!axisTaps_.empty()) {
        for (const char* axis : kAxes)
            feed.SetAxis(axis, static_cast<float>(AxisNow(axis)));
    }
    axisTaps_.clear();
    keysPressedNow_.clear();
    padPressedNow_.clear();
}

void HeldInputs::Key(const std::string& code, const std::string& keyName, bool down,
                     InputFeed& feed) {
    if (down) {
        lastDevice_->UseKeyboard();
        // A press the capture takes returns before it is added to heldKeys_, so it reaches neither
        // a virtual button nor an axis.
        if (capture_->OfferKey(keyName)) return;
    }
    const KeyBinding b = bindings_->ForKey(keyName);
    if (!b.key.empty()) feed.SetKey(b.key, down);
    if (b.key.empty() && b.virtualButton.empty() && b.axis.empty()) return;
    if (down) {
        heldKeys_[code] = b;
        keysPressedNow_.insert(code);
    } else {
        heldKeys_.erase(code);
        // Refresh below stops counting this key at once, so a press and release within one poll is
        // noted here for EndPoll to push.
        if (!b.axis.empty() && keysPressedNow_.contains(code)) axisTaps_[b.axis] = b.direction;
    }
    Refresh(feed);
}

void HeldInputs::AddPad(int pad, GlyphFamily family) {
    pads_[pad].family = family;
}

void HeldInputs::PadButton(int pad, const std::string& buttonName, bool down, InputFeed& feed) {
    const PadBinding b = bindings_->ForPadButton(buttonName);
    Pad& p = pads_[pad];
    if (down) {
        lastDevice_->UseController(p.family);
        if (capture_->OfferPadButton(buttonName)) return;
        p.held.insert(buttonName);
        padPressedNow_.insert({pad, buttonName});
    } else {
        p.held.erase(buttonName);
        if (!b.axis.empty() && padPressedNow_.contains({pad, buttonName})) {
            axisTaps_[b.axis] = b.direction;
        }
    }
    Refresh(feed);
}

void HeldInputs::PadStick(int pad, const std::string& axis, int direction, InputFeed& feed) {
    Pad& p = pads_[pad];
    // A stick returning to 0 is no use of the controller, so it leaves the last device as it was.
    if (direction != 0) lastDevice_->UseController(p.family);
    p.sticks[axis] = direction;
    Refresh(feed);
}

void HeldInputs::RemovePad(int pad, InputFeed& feed) {
    if (pads_.erase(pad) == 0) return;
    Refresh(feed);
}

// Pushes add up and only the sign survives: the Left key (-1) against two controllers pushed right
// (+1 each) sums to 1, against one it gives 0.
int HeldInputs::AxisNow(const std::string& axis) const {
    int sum = 0;
    for (const auto& [code, b] : heldKeys_) {
        if (b.axis == axis) sum += b.direction;
    }
    for (const auto& [id, pad] : pads_) {
        int padSum = 0;
        for (const std::string& button : pad.held) {
            const PadBinding b = bindings_->ForPadButton(button);
            if (b.axis == axis) padSum += b.direction;
        }
        // The d-pad overrides the stick of the same controller.
        if (padSum == 0) {
            auto it = pad.sticks.find(axis);
            if (it != pad.sticks.end()) padSum = it->second;
        }
        sum += padSum;
    }
    return CombineDirections(sum);
}

void HeldInputs::Refresh(InputFeed& feed) {
    std::set<std::string> now;
    for (const auto& [code, b] : heldKeys_) {
        if (!b.virtualButton.empty()) now.insert(b.virtualButton);
    }
    for (const auto& [id, pad] : pads_) {
        for (const std::string& button : pad.held) {
            const PadBinding b = bindings_->ForPadButton(button);
            if (!b.virtualButton.empty()) now.insert(b.virtualButton);
        }
    }
    // Only differences from virtualHeld_ are sent: with Z and Return both down, letting go of Z
    // leaves "Submit" in now, so no release goes out.
    for (const std::string& name : now) {
        if (!virtualHeld_.contains(name)) feed.SetVirtualButton(name, true);
    }
    for (const std::string& name : virtualHeld_) {
        if (!now.contains(name)) feed.SetVirtualButton(name, false);
    }
    virtualHeld_ = std::move(now);
    for (const char* axis : kAxes)
        feed.SetAxis(axis, static_cast<float>(AxisNow(axis)));
}

void HeldInputs::EndPoll(InputFeed& feed) {
    for (const auto& [axis, direction] : axisTaps_) {
        if (AxisNow(axis) == 0) feed.SetAxis(axis, static_cast<float>(direction));
    }
}

void HeldInputs::ReleaseAll(InputFeed& feed) {
    for (const auto& [code, b] : heldKeys_) {
        // Refresh covers only virtual buttons and axes, so raw keys must be released here, before
        // heldKeys_ forgets them.
        if (!b.key.empty()) feed.SetKey(b.key, false);
    }
    heldKeys_.clear();
    for (auto& [id, pad] : pads_) {
        pad.held.clear();
        pad.sticks.clear();
    }
    Refresh(feed);
}

int CombineDirections(int sum) {
    return sum > 0 ? 1 : (sum < 0 ? -1 : 0);
}

int StickDirection(float value, float deadZone) {
    if (value >= deadZone) return 1;
    if (value <= -deadZone) return -1;
    return 0;
}

}  // namespace engine
