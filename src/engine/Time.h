#pragma once

#include <cstdint>

namespace engine {

// The frame's clock. Scaled time runs at timeScale times real time; unscaled time is real.
struct Time {
    float timeScale = 1;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    std::int64_t frameCount = 0;
    // Long stalls (a debugger, a dragged window) advance the game by at most this much.
    float maximumDeltaTime = 1.0f / 3.0f;
    int targetFrameRate = 60;
};

}  // namespace engine
