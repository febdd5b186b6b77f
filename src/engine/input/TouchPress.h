#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace engine {

// What one finger on a touch screen means for the pointer's two buttons. A finger that lifts
// soon and near where it landed is a tap: the primary button's press and release. One that
// moves away first is a drag: the primary button held until it lifts. One that stays still
// for holdSeconds is a long press: the secondary button held until it lifts, and no click
// when it does. Other fingers are ignored while one is down.
//
// Positions are in screen points, times in seconds, both on the caller's clock, so any
// platform can feed it.
class TouchPress {
  public:
    struct Change {
        int button;  // 0 primary, 1 secondary
        bool down;
        bool operator==(const Change&) const = default;
    };

    float holdSeconds = 0.5f;
    // Further than this from where it landed, a finger is dragging: a fingertip rolls a little.
    float dragDistance = 16;

    void Down(std::int64_t finger, Vec2 at, double time);
    void Move(std::int64_t finger, Vec2 at, double time);
    void Up(std::int64_t finger, Vec2 at, double time);
    // Lets a still finger become a long press once it has been down long enough.
    void Tick(double time);
    // Lets go of everything without a click, as when the window loses focus.
    void Cancel();

    bool fingerDown() const { return finger_.has_value(); }
    // The finger that is the pointer, if one is down.
    bool Tracks(std::int64_t finger) const { return finger_ && *finger_ == finger; }
    // The button changes since the last call, in order.
    std::vector<Change> TakeChanges();

  private:
    enum class State { Waiting, Dragging, LongPress };

    std::optional<std::int64_t> finger_;
    State state_ = State::Waiting;
    Vec2 landedAt_;
    double landedTime_ = 0;
    std::vector<Change> changes_;
};

}  // namespace engine
