#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace platform {

struct RunOptions {
    // Stops after this many frames; a negative count runs until the game quits.
    int maxFrames = -1;
    // Steps each frame by this many seconds instead of the real time elapsed, for runs that
    // must come out the same every time (screenshots, recorded matches).
    float fixedStep = 0;
    // With a fixed step: each loop runs as many steps as the real time elapsed calls for, so
    // the game keeps real time at any display rate. Without: one step a loop.
    bool keepUp = false;
    // Called before each frame with its number, from 1: for input a run plays by itself.
    std::function<void(int frame)> beforeFrame;
    // Decides each loop how many steps run, given how many are due: a replay's pause and
    // speed. With it, the devices are read before it is asked, and a loop of no steps still
    // draws the window.
    std::function<int(engine::Engine&, int due)> stepsThisLoop = nullptr;
};

// Steps the engine with the real time elapsed, at its target frame rate, sleeping between
// frames, until it asks to quit (or the frame count is reached); then runs its quit steps.
// Returns the number of frames run.
int RunLoop(engine::Engine& engine, const RunOptions& options = {});

}  // namespace platform
