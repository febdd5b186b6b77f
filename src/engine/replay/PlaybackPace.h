#pragma once

#include <cstdint>

namespace engine {

class InputFeed;

// How fast a replay on screen runs, set by the viewer's keys: Space pauses and resumes,
// Right runs on to the next turn and pauses there, Plus and Minus double and halve the speed.
class PlaybackPace {
  public:
    static constexpr float SLOWEST = 0.25f;
    static constexpr float FASTEST = 8.0f;

    // Reads the control keys pressed since the last call, and forgets every press: the
    // viewer's devices play no part in the game. `due` is how many frames normal speed runs
    // now; `toNextTurn` how many frames away the next turn is (0: there is none).
    int Frames(InputFeed& devices, int due, std::int64_t toNextTurn);

    bool paused() const { return paused_; }
    float speed() const { return speed_; }
    // Stops for good, as at the end of the recording.
    void Stop() { paused_ = true; }

  private:
    float speed_ = 1;
    bool paused_ = false;
    // Running to the next turn, with this many frames left; 0: not.
    std::int64_t toTurn_ = 0;
    float credit_ = 0;
};

}  // namespace engine
