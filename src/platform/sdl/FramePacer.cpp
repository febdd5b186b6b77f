/*
 * BeginFrame records when a frame starts, and SleepAfterFrame counts its first deadline from that
 * moment, so call them in that order every frame.
 */
#include "platform/sdl/FramePacer.h"

namespace platform {

double FramePacer::Period(int targetFrameRate) {
    return targetFrameRate > 0 ? 1.0 / targetFrameRate : 0.0;
}

double FramePacer::BeginFrame(double now, int targetFrameRate) {
    const double elapsed = started_ ? now - lastBegin_ : Period(targetFrameRate);
    started_ = true;
    lastBegin_ = now;
    return elapsed < 0 ? 0 : elapsed;
}

double FramePacer::SleepAfterFrame(double now, int targetFrameRate) {
    const double period = Period(targetFrameRate);
    if (period <= 0) {
        hasDeadline_ = false;
        return 0;
    }
    deadline_ = (hasDeadline_ ? deadline_ : lastBegin_) + period;
    hasDeadline_ = true;
    // At 50 frames a second, 0.015 s late keeps the deadline, while 0.03 s late moves it to now.
    if (now - deadline_ > period) deadline_ = now;
    const double sleep = deadline_ - now;
    return sleep > 0 ? sleep : 0;
}

}  // namespace platform
