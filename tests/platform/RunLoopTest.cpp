#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/sdl/RunLoop.h"

namespace {

class QuitAfter : public engine::Component {
  public:
    int frames = 0;
    int quitAt = 3;
    bool quitStepRan = false;
    void Update() override {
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
    EXPECT_NEAR(e.time.time, 0.5, 1e-6);
    EXPECT_TRUE(probe->quitStepRan);
}

}  // namespace
