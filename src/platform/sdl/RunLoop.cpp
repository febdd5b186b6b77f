#include "platform/sdl/RunLoop.h"

#include <SDL_timer.h>

#include <cmath>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/sdl/FramePacer.h"

namespace platform {

namespace {
double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

int RunLoop(engine::Engine& engine, const RunOptions& options) {
    FramePacer pacer;
    int frames = 0;
    while (!engine.quitRequested() && (options.maxFrames < 0 || frames < options.maxFrames)) {
        const int target = engine.time.targetFrameRate;
        const double elapsed = pacer.BeginFrame(Now(), target);
        if (options.beforeFrame) options.beforeFrame(frames + 1);
        try {
            engine.Step(options.fixedStep > 0 ? options.fixedStep : static_cast<float>(elapsed));
        } catch (const std::exception& error) {
            // The rest of that frame is lost; the error goes to the log and the game goes on.
            engine::LogEvents::Raise(error.what(), "", engine::LogType::Exception);
        }
        ++frames;
        const double sleep = pacer.SleepAfterFrame(Now(), target);
        const auto ms = static_cast<Uint32>(std::floor(sleep * 1000));
        if (ms > 0) SDL_Delay(ms);
    }
    engine.RunQuitSteps();
    return frames;
}

}  // namespace platform
