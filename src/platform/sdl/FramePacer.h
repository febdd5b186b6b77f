#pragma once

namespace platform {

// Keeps frames at a target rate by telling how long to sleep, given clock readings in
// seconds. Deadlines follow one another at the frame period, so a sleep that overshoots is
// made up by the next one; after a stall it starts afresh instead of rushing to catch up.
class FramePacer {
  public:
    // Seconds since the previous frame began; the nominal period for the very first frame.
    double BeginFrame(double now, int targetFrameRate);
    // Seconds to sleep once the frame's work is done; 0 when late or without a target.
    double SleepAfterFrame(double now, int targetFrameRate);

  private:
    static double Period(int targetFrameRate);

    bool started_ = false;
    bool hasDeadline_ = false;
    double lastBegin_ = 0;
    double deadline_ = 0;
};

}  // namespace platform
