/*
 * Feeds the frame pacer made-up clock readings, so no real time passes: BeginFrame returns the
 * length of the last frame, SleepAfterFrame the time left until the next one is due.
 */
#include <gtest/gtest.h>

#include "platform/sdl/FramePacer.h"

namespace {

constexpr double kPeriod = 1.0 / 60;

TEST(FramePacer, SleepsOutTheRestOfTheFrame) {
    platform::FramePacer pacer;
    // A first frame has no earlier one to measure, so it counts as one period.
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(10.0, 60), kPeriod);
    EXPECT_NEAR(pacer.SleepAfterFrame(10.005, 60), kPeriod - 0.005, 1e-9);
}

TEST(FramePacer, AnOversleepIsMadeUpByTheNextFrame) {
    platform::FramePacer pacer;
    pacer.BeginFrame(0.0, 60);
    pacer.SleepAfterFrame(0.004, 60);
    // Woke 2 ms late: that frame measures long and the next sleep is 2 ms shorter.
    const double wake = kPeriod + 0.002;
    EXPECT_NEAR(pacer.BeginFrame(wake, 60), wake, 1e-9);
    EXPECT_NEAR(pacer.SleepAfterFrame(wake + 0.004, 60), kPeriod - 0.006, 1e-9);
}

TEST(FramePacer, AStallStartsAfreshInsteadOfRushing) {
    platform::FramePacer pacer;
    pacer.BeginFrame(0.0, 60);
    EXPECT_DOUBLE_EQ(pacer.SleepAfterFrame(0.5, 60), 0);
    // Had the old schedule been kept, about 30 missed frames would now run without sleep.
    pacer.BeginFrame(0.5, 60);
    EXPECT_NEAR(pacer.SleepAfterFrame(0.505, 60), kPeriod - 0.005, 1e-9);
}

TEST(FramePacer, NoTargetNoSleep) {
    platform::FramePacer pacer;
    pacer.BeginFrame(0.0, 0);
    EXPECT_DOUBLE_EQ(pacer.SleepAfterFrame(0.001, 0), 0);
    EXPECT_DOUBLE_EQ(pacer.SleepAfterFrame(0.001, -1), 0);
}

}  // namespace
