/*
 * Turns reported presses and releases into down, held and up states for one frame. For a button or
 * key the feed keeps whether it is down now, and a tap that outlasts an early release. BeginFrame
 * compares these with the last frame's held state and uses up the taps, so it must run once per
 * frame, before that frame's queries.
 */
#include "engine/Input.h"

namespace engine {

void InputFeed::SetButton(int button, bool down) {
    if (button != 0 && button != 1) return;
    if (down) tapped_[button] = true;
    buttons_[button] = down;
}

void InputFeed::SetKey(const std::string& name, bool down) {
    if (down) {
        keys_.insert(name);
        keyTaps_.insert(name);
    } else {
        keys_.erase(name);
    }
}

void InputFeed::SetVirtualButton(const std::string& name, bool down) {
    if (down) {
        virtualButtons_.insert(name);
        virtualTaps_.insert(name);
    } else {
        virtualButtons_.erase(name);
    }
}

// What is still down stays down, so the next frame can read it as held without a down.
void InputFeed::ForgetTaps() {
    tapped_[0] = tapped_[1] = false;
    keyTaps_.clear();
    virtualTaps_.clear();
}

// With "R" tapped between frames, taps {R} and an empty now give down {R} and held {R}; on the
// next frame held {R} against an empty now gives up {R}.
void Input::Advance(std::set<std::string>& held, std::set<std::string>& down,
                    std::set<std::string>& up, const std::set<std::string>& now,
                    std::set<std::string>& taps) {
    down.clear();
    up.clear();
    for (const auto& k : taps) {
        if (!held.contains(k)) down.insert(k);
    }
    for (const auto& k : held) {
        if (!now.contains(k)) up.insert(k);
    }
    // A tap pressed and released between two frames is seen down this frame, up the next.
    held = now;
    for (const auto& k : down)
        held.insert(k);
    taps.clear();
}

void Input::BeginFrame(InputFeed& feed) {
    pointer_ = feed.pointer_;
    for (int b = 0; b < 2; ++b) {
        const bool wasHeld = held_[b];
        down_[b] = feed.tapped_[b] && !wasHeld;
        up_[b] = wasHeld && !feed.buttons_[b];
        held_[b] = feed.buttons_[b] || down_[b];
        feed.tapped_[b] = false;
    }
    Advance(keysHeld_, keysDown_, keysUp_, feed.keys_, feed.keyTaps_);
    Advance(buttonsHeld_, buttonsDown_, buttonsUp_, feed.virtualButtons_, feed.virtualTaps_);
    // A taken press ends with the frame that saw its release; a new press is seen afresh.
    std::erase_if(taken_, [this](const std::string& name) {
        return buttonsDown_.contains(name) ||
               (!buttonsHeld_.contains(name) && !buttonsUp_.contains(name));
    });
    axes_ = feed.axes_;
}

void Input::Take(const std::string& name) {
    taken_.insert(name);
}

// Only the sign counts: 0.3 reads as 1, and an axis that was not reported reads as 0.
float Input::GetAxisRaw(const std::string& name) const {
    auto it = axes_.find(name);
    if (it == axes_.end()) return 0;
    return it->second > 0 ? 1.0f : (it->second < 0 ? -1.0f : 0.0f);
}

}  // namespace engine
