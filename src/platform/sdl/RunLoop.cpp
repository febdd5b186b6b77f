/*
 * Runs the game loop: each turn measures the elapsed time, decides how many engine steps to run,
 * draws the last of them and sleeps until the pacer's deadline. The frame count goes up per step,
 * not per turn, so maxFrames limits steps.
 */
#include "platform/sdl/RunLoop.h"

#include <SDL_timer.h>

#include <cmath>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/StepClock.h"
#include "platform/sdl/FramePacer.h"

namespace platform {

namespace {
double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// One frame; an error loses the rest of it, goes to the log, and the game goes on.
void Frame(engine::Engine& engine, float seconds, bool draw) {
    try {
        if (draw) {
            engine.Step(seconds);
        } else {
            engine.Advance(seconds);
        }
    } catch (const std::exception& error) {
        engine::LogEvents::Raise(error.what(), "", engine::LogType::Exception);
    }
}
}  // namespace

int RunLoop(engine::Engine& engine, const RunOptions& options) {
    FramePacer pacer;
    engine::StepClock clock(options.fixedStep);
    int frames = 0;
    // Asked before every turn and again before every step, so a quit during a catch-up turn drops
    // the steps still due.
    auto more = [&] {
        return !engine.quitRequested() && (options.maxFrames < 0 || frames < options.maxFrames);
    };
    while (more()) {
        // Read afresh each turn, so a changed target rate takes effect at once.
        const int target = engine.time.targetFrameRate;
        const double elapsed = pacer.BeginFrame(Now(), target);
        const bool fixed = options.fixedStep > 0;
        const float seconds = fixed ? options.fixedStep : static_cast<float>(elapsed);
        int steps = fixed && options.keepUp ? clock.Due(elapsed) : 1;
        if (options.stepsThisLoop) {
            engine.backend().PollInput(engine, engine.inputFeed);
            steps = options.stepsThisLoop(engine, steps);
            if (steps <= 0) engine.backend().Present(engine);
        }
        // Only the last step of a loop is drawn: the others would never be seen.
        for (int i = 0; i < steps && more(); ++i) {
            if (options.beforeFrame) options.beforeFrame(frames + 1);
            Frame(engine, seconds, i + 1 == steps);
            ++frames;
        }
        const double sleep = pacer.SleepAfterFrame(Now(), target);
        // Rounded down to whole milliseconds: 16.67 ms sleeps 16. The deadline itself keeps the
        // fraction, so the next sleep makes up for it.
        const auto ms = static_cast<Uint32>(std::floor(sleep * 1000));
        if (ms > 0) SDL_Delay(ms);
    }
    engine.RunQuitSteps();
    return frames;
}

}  // namespace platform
