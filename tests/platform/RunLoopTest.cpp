/*
 * Runs platform::RunLoop on an engine without a window and checks its return value, the updates a
 * probe component saw and its quit callback. The loop ends either when the probe asks the engine
 * to quit or when a frame limit is reached. A backend that counts its calls then shows how input
 * polls and presents relate to steps when one loop runs none, one or several.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "platform/sdl/RunLoop.h"

namespace {

class QuitAfter : public engine::Component {
  public:
    int frames = 0;
    int quitAt = 3;
    bool quitStepRan = false;
    void Update() override {
        // The count is raised before the comparison, so it is at least 1 here and a quitAt of -1
        // never matches; such a run must end by its frame limit.
        if (++frames == quitAt) gameObject().engine().Quit();
    }
    void OnApplicationQuit() override { quitStepRan = true; }
};

TEST(RunLoop, RunsUntilTheGameQuitsThenRunsTheQuitSteps) {
    engine::Engine e;
    auto* probe = e.CreateObject("probe")->AddComponent<QuitAfter>();
    EXPECT_EQ(platform::RunLoop(e), 3);
    EXPECT_EQ(probe->frames, 3);
    EXPECT_TRUE(probe->quitStepRan);
}

TEST(RunLoop, AFrameCountAndAFixedStepMakeARunReproducible) {
    engine::Engine e;
    auto* probe = e.CreateObject("probe")->AddComponent<QuitAfter>();
    probe->quitAt = -1;
    e.time.targetFrameRate = 0;  // no sleeping between frames
    platform::RunOptions options;
    options.maxFrames = 5;
    options.fixedStep = 0.1f;
    EXPECT_EQ(platform::RunLoop(e, options), 5);
    EXPECT_EQ(probe->frames, 5);
    // Five steps of 0.1 s make 0.5 s of game time, however long the run really took.
    EXPECT_NEAR(e.time.time, 0.5, 1e-6);
    // The quit steps also run when the frame limit ends the loop and the game never asked to quit.
    EXPECT_TRUE(probe->quitStepRan);
}

TEST(RunLoop, TheStepsOfALoopAreAskedForAndOnlyTheLastIsDrawn) {
    engine::Engine e;
    auto* probe = e.CreateObject("probe")->AddComponent<QuitAfter>();
    probe->quitAt = -1;
    e.time.targetFrameRate = 0;
    struct Counting : engine::HeadlessBackend {
        int presents = 0, polls = 0;
        void PollInput(engine::Engine&, engine::InputFeed&) override { ++polls; }
        void Present(engine::Engine&) override { ++presents; }
    } backend;
    e.AttachBackend(backend);
    // Three loops: a pause, then three steps, then one.
    const std::vector<int> plan = {0, 3, 1};
    size_t loop = 0;
    platform::RunOptions options;
    options.maxFrames = 4;
    options.fixedStep = 1.0f / 60;
    options.stepsThisLoop = [&](engine::Engine&, int due) {
        EXPECT_EQ(due, 1);
        return plan[loop++];
    };
    // The limit counts steps, not loops: 0 + 3 + 1 reaches 4 in the third loop, so the plan is not
    // read past its end.
    EXPECT_EQ(platform::RunLoop(e, options), 4);
    // The backend is declared after the engine and so destroyed before it; it has to be detached
    // while both still exist.
    e.DetachBackend();
    EXPECT_EQ(loop, 3u);
    EXPECT_EQ(probe->frames, 4);
    // The paused loop and the last step of each other loop.
    EXPECT_EQ(backend.presents, 3);
    // Each loop reads the devices first, then each step as ever.
    EXPECT_EQ(backend.polls, 3 + 4);
}

}  // namespace
