/*
 * Turns one finger's landing, moves and lift into press and release changes, queued until
 * TakeChanges empties them. The finger starts out waiting and becomes a drag or a long press at
 * most once, so later moves add nothing. Time advances only through Move, Up and Tick, so a still
 * finger needs regular Tick calls.
 */
#include "engine/input/TouchPress.h"

#include <cmath>

namespace engine {

void TouchPress::Down(std::int64_t finger, Vec2 at, double time) {
    if (finger_) return;
    finger_ = finger;
    state_ = State::Waiting;
    landedAt_ = at;
    landedTime_ = time;
}

void TouchPress::Move(std::int64_t finger, Vec2 at, double time) {
    if (!Tracks(finger)) return;
    // The hold is checked before the distance, so a finger that moves away after holdSeconds is a
    // long press, not a drag.
    Tick(time);
    if (state_ != State::Waiting) return;
    if (std::hypot(at.x - landedAt_.x, at.y - landedAt_.y) > dragDistance) {
        state_ = State::Dragging;
        changes_.push_back({0, true});
    }
}

void TouchPress::Up(std::int64_t finger, Vec2 at, double time) {
    if (!Tracks(finger)) return;
    // Applies the last position and time first: a lift after 0.6 seconds without any Tick still
    // presses and releases button 1.
    Move(finger, at, time);
    switch (state_) {
        case State::Waiting:
            changes_.push_back({0, true});
            changes_.push_back({0, false});
            break;
        case State::Dragging:
            changes_.push_back({0, false});
            break;
        case State::LongPress:
            changes_.push_back({1, false});
            break;
    }
    finger_.reset();
}

void TouchPress::Tick(double time) {
    if (!finger_ || state_ != State::Waiting || time - landedTime_ < holdSeconds) return;
    state_ = State::LongPress;
    changes_.push_back({1, true});
}

void TouchPress::Cancel() {
    if (!finger_) return;
    if (state_ == State::Dragging) changes_.push_back({0, false});
    if (state_ == State::LongPress) changes_.push_back({1, false});
    finger_.reset();
}

std::vector<TouchPress::Change> TouchPress::TakeChanges() {
    std::vector<Change> taken;
    taken.swap(changes_);
    return taken;
}

}  // namespace engine
