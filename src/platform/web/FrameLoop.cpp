#include "platform/web/FrameLoop.h"

#include <emscripten/emscripten.h>

#include <exception>
#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/StepClock.h"

namespace platform {

namespace {

struct Loop {
    Loop(engine::Engine& e, FrameLoopOptions o)
        : engine(e), options(std::move(o)), clock(options.fixedStep) {}

    engine::Engine& engine;
    FrameLoopOptions options;
    engine::StepClock clock;
    double last = -1;
};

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

void AnimationFrame(void* arg) {
    Loop& loop = *static_cast<Loop*>(arg);
    const double now = emscripten_get_now() / 1000.0;
    // The first animation frame runs one step, as the window's first loop does.
    const double elapsed = loop.last < 0 ? loop.options.fixedStep : now - loop.last;
    loop.last = now;
    const int steps = loop.clock.Due(elapsed);
    // Only the last step of a loop is drawn: the others would never be seen.
    for (int i = 0; i < steps && !loop.engine.quitRequested(); ++i) {
        Frame(loop.engine, loop.options.fixedStep, i + 1 == steps);
    }
    if (steps > 0 && loop.options.afterFrame) loop.options.afterFrame();
    if (loop.engine.quitRequested()) {
        emscripten_cancel_main_loop();
        loop.engine.RunQuitSteps();
        if (loop.options.afterQuit) loop.options.afterQuit();
    }
}

}  // namespace

void StartFrameLoop(engine::Engine& engine, FrameLoopOptions options) {
    // Lives as long as the page: the browser calls it back until the game quits.
    static std::unique_ptr<Loop> loop;
    loop = std::make_unique<Loop>(engine, std::move(options));
    // 0 frames a second: on the browser's animation frames.
    emscripten_set_main_loop_arg(AnimationFrame, loop.get(), 0, false);
}

}  // namespace platform
