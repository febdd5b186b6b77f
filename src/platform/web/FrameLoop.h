#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace platform {

struct FrameLoopOptions {
    // Every frame lasts this long in game time, so a recorded match plays back the same in
    // the page as in the window; as many run on each animation frame as the clock calls for.
    float fixedStep = 1.0f / 60;
    // After each animation frame that ran steps, for what the host keeps in step with them.
    std::function<void()> afterFrame;
    // Once the game has asked to quit and its quit steps have run.
    std::function<void()> afterQuit;
};

// Steps the engine on the browser's animation frames from now on, and returns: the page's
// frames come from the browser, not from a loop of ours. The engine must outlive the page.
void StartFrameLoop(engine::Engine& engine, FrameLoopOptions options);

}  // namespace platform
