/*
 * Feeds loop durations to a StepClock and checks how many fixed steps of 1/60 s it answers with,
 * over long runs, under jitter and after a stall.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/StepClock.h"

namespace {

constexpr double kStep = 1.0 / 60;

// The steps run over a run of loops, each lasting the given seconds.
int StepsOver(const std::vector<double>& loops) {
    engine::StepClock clock(kStep);
    int steps = 0;
    for (double elapsed : loops)
        steps += clock.Due(elapsed);
    return steps;
}

TEST(StepClock, GameTimeKeepsUpWithTheClockAtAnyRate) {
    struct Case {
        const char* name;
        double loop;
        int loops;
        int steps;
    };
    // Each case covers 10 seconds, such as 1440 loops of 1/144 s, and so expects 600 steps; one
    // step may still be pending at the end.
    const Case cases[] = {
        {"60 Hz", 1.0 / 60, 600, 600},
        {"50 Hz", 1.0 / 50, 500, 600},
        {"144 Hz", 1.0 / 144, 1440, 600},
        {"30 Hz", 1.0 / 30, 300, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(StepsOver(std::vector<double>(static_cast<size_t>(c.loops), c.loop)), c.steps,
                    1);
    }
}

TEST(StepClock, AJitteryLoopAtTheStepsRateRunsOneStepEachTime) {
    engine::StepClock clock(kStep);
    for (int i = 0; i < 600; ++i) {
        const double jitter = (i % 2 == 0 ? 1 : -1) * 0.002;
        ASSERT_EQ(clock.Due(kStep + jitter), 1) << i;
    }
}

// Two seconds would be 120 steps. The cap drops the rest, so the next loop owes just one.
TEST(StepClock, AStallSkipsAheadInsteadOfRacing) {
    engine::StepClock clock(kStep);
    EXPECT_EQ(clock.Due(2.0), engine::StepClock::MAX_STEPS);
    EXPECT_EQ(clock.Due(kStep), 1);
}

}  // namespace
