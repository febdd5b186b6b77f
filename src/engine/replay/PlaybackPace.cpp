/*
 * Turns the frames due at normal speed into the number to run now: the viewer's keys are taken
 * first, then the speed, then the limit of a run to the next turn.
 */
#include "engine/replay/PlaybackPace.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"

namespace engine {

int PlaybackPace::Frames(InputFeed& devices, int due, std::int64_t toNextTurn) {
    const auto& pressed = devices.keyTaps();
    if (pressed.contains("Space")) {
        paused_ = !paused_;
        toTurn_ = 0;
    }
    if (pressed.contains("Plus")) speed_ = std::min(speed_ * 2, FASTEST);
    if (pressed.contains("Minus")) speed_ = std::max(speed_ / 2, SLOWEST);
    if (pressed.contains("Right") && toNextTurn > 0) {
        paused_ = false;
        toTurn_ = toNextTurn;
    }
    devices.ForgetTaps();
    if (paused_) return 0;
    // The fraction carries over: at speed 0.25 with one frame due, three calls give 0 and the
    // fourth gives 1.
    credit_ += static_cast<float>(due) * speed_;
    int frames = static_cast<int>(std::floor(credit_));
    credit_ -= static_cast<float>(frames);
    if (toTurn_ > 0) {
        frames = static_cast<int>(std::min<std::int64_t>(frames, toTurn_));
        toTurn_ -= frames;
        if (toTurn_ == 0) paused_ = true;
    }
    return frames;
}

}  // namespace engine
