/*
 * Compares each frame's feed with a remembered copy and logs the differences. BeforeInput hands
 * the engine's counts to Observe, which sets frame_, then goes through closes, pointer, buttons,
 * keys, virtual buttons and axes, bringing the copy up to date on the way. Mark uses the frame_
 * that Observe set, so it belongs after it in a frame.
 */
#include "engine/replay/InputRecorder.h"

#include "engine/Engine.h"

namespace engine {

namespace {

// A missing axis counts as 0: one that drops out of the feed is logged as a change to 0, and one
// that first appears at 0 is not logged.
float AxisIn(const std::map<std::string, float>& axes, const std::string& name) {
    const auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
}

}  // namespace

// Takes the starting feed as already known, so a key held from before gives no press in frame 1.
// Playback needs the events of StateOf to have it down as well.
InputRecorder::InputRecorder(std::int64_t startFrame, const InputFeed& start,
                             std::uint64_t closeRequests)
    : start_(startFrame),
      pointer_(start.pointer()),
      keys_(start.keys()),
      virtualButtons_(start.virtualButtons()),
      axes_(start.axes()),
      closeRequests_(closeRequests) {
    for (int b = 0; b < 2; ++b)
        buttons_[b] = start.button(b);
}

void InputRecorder::BeforeInput(Engine& engine, InputFeed& feed) {
    Observe(engine.time.frameCount, feed, engine.closeRequests());
}

void InputRecorder::Diff(InputEvent::Kind kind, std::set<std::string>& held,
                         const std::set<std::string>& now, const std::set<std::string>& taps) {
    // The union catches names found in just one of the sets, such as a released key that is now
    // only in held. Being sorted, it also fixes the order of the events within a frame.
    std::set<std::string> names = held;
    names.insert(now.begin(), now.end());
    names.insert(taps.begin(), taps.end());
    for (const std::string& name : names) {
        const bool was = held.contains(name), is = now.contains(name);
        if (!was && is) {
            log_.Add(frame_, InputEvent::Control(kind, name, InputEvent::Change::Press));
        } else if (was && !is) {
            log_.Add(frame_, InputEvent::Control(kind, name, InputEvent::Change::Release));
        } else if (!was && taps.contains(name)) {
            // Pressed and let go between two frames: neither held set has the name, and only the
            // taps tell of it.
            log_.Add(frame_, InputEvent::Control(kind, name, InputEvent::Change::Tap));
        }
    }
    // held refers to keys_ or virtualButtons_, so this is what the next frame is compared with.
    held = now;
}

void InputRecorder::Observe(std::int64_t engineFrame, const InputFeed& feed,
                            std::uint64_t closeRequests) {
    frame_ = engineFrame - start_;
    // One event for each close since the last call: a count going from 2 to 4 logs two.
    for (; closeRequests_ < closeRequests; ++closeRequests_)
        log_.Add(frame_, InputEvent::WindowClosed());
    const Vec2 p = feed.pointer();
    if (p.x != pointer_.x || p.y != pointer_.y) {
        bool pressing = false;
        for (int b = 0; b < 2; ++b)
            pressing = pressing || buttons_[b] || feed.button(b) || feed.buttonTapped(b);
        if (pressing || !pointerMoveMatters || pointerMoveMatters(pointer_, p)) {
            log_.Add(frame_, InputEvent::PointerAt(p));
            // Moves on only when a move is written, so skipped steps add up: after 10, with 11 and
            // 12 skipped, 13 is still judged against 10.
            pointer_ = p;
        }
    }
    for (int b = 0; b < 2; ++b) {
        const bool now = feed.button(b);
        if (!buttons_[b] && now) {
            log_.Add(frame_, InputEvent::MouseButton(b, InputEvent::Change::Press));
        } else if (buttons_[b] && !now) {
            log_.Add(frame_, InputEvent::MouseButton(b, InputEvent::Change::Release));
        } else if (!buttons_[b] && feed.buttonTapped(b)) {
            log_.Add(frame_, InputEvent::MouseButton(b, InputEvent::Change::Tap));
        }
        buttons_[b] = now;
    }
    Diff(InputEvent::Kind::Key, keys_, feed.keys(), feed.keyTaps());
    Diff(InputEvent::Kind::VirtualButton, virtualButtons_, feed.virtualButtons(),
         feed.virtualTaps());
    std::set<std::string> axisNames;
    for (const auto& [name, value] : axes_)
        axisNames.insert(name);
    for (const auto& [name, value] : feed.axes())
        axisNames.insert(name);
    for (const std::string& name : axisNames) {
        const float now = AxisIn(feed.axes(), name);
        if (now != AxisIn(axes_, name)) log_.Add(frame_, InputEvent::AxisValue(name, now));
    }
    axes_ = feed.axes();
}

void InputRecorder::Mark(std::string text) {
    log_.AddMark(frame_, std::move(text));
}

std::vector<InputEvent> InputRecorder::StateOf(const InputFeed& feed) {
    std::vector<InputEvent> events = {InputEvent::PointerAt(feed.pointer())};
    for (int b = 0; b < 2; ++b) {
        if (feed.button(b)) events.push_back(InputEvent::MouseButton(b, InputEvent::Change::Press));
    }
    for (const std::string& key : feed.keys()) {
        events.push_back(
            InputEvent::Control(InputEvent::Kind::Key, key, InputEvent::Change::Press));
    }
    for (const std::string& button : feed.virtualButtons()) {
        events.push_back(InputEvent::Control(InputEvent::Kind::VirtualButton, button,
                                             InputEvent::Change::Press));
    }
    for (const auto& [name, value] : feed.axes()) {
        // An axis at 0 can be left out, since Observe reads an absent one as 0 too.
        if (value != 0) events.push_back(InputEvent::AxisValue(name, value));
    }
    return events;
}

}  // namespace engine
