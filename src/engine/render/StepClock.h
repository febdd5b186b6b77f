#pragma once

namespace engine {

// Fixed steps of game time kept level with the real time that passes: told the seconds since
// the last loop, it says how many steps are due. Every frame of a game then lasts the same,
// so a recording of its frames plays back the same on any display, at any frame rate.
class StepClock {
  public:
    // After a stall the game skips ahead rather than racing through the time it lost.
    static constexpr int MAX_STEPS = 4;

    explicit StepClock(double step) : step_(step) {}

    int Due(double elapsed);

  private:
    double step_;
    double owed_ = 0;
};

}  // namespace engine
