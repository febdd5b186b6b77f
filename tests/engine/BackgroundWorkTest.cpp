/*
 * Runs small jobs on BackgroundWork and checks how they end: by returning false, by a requested
 * stop, or by destruction of the work. Atomics carry what the job did back to the test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/BackgroundWork.h"

namespace {

void WaitUntilDone(const engine::BackgroundWork& work) {
    while (!work.done())
        std::this_thread::yield();
}

TEST(BackgroundWorkTest, RunsEverySliceUntilTheJobSaysItIsDone) {
    std::atomic<int> slices{0};
    // True asks for another slice. The fifth call raises the count to 5, returns false and ends
    // the job.
    engine::BackgroundWork work([&](const engine::StopToken&) { return ++slices < 5; });
    WaitUntilDone(work);
    EXPECT_EQ(slices.load(), 5);
}

TEST(BackgroundWorkTest, AStopEndsAnEndlessJobAndTheJobSeesIt) {
    std::atomic<int> slices{0};
    std::atomic<bool> stopSeen{false};
    engine::BackgroundWork work([&](const engine::StopToken& stop) {
        ++slices;
        // A long slice looks at the token as it goes.
        while (slices > 1 && !stop.stop_requested())
            std::this_thread::yield();
        if (stop.stop_requested()) stopSeen = true;
        return true;
    });
    // Slice one returns at once and slice two spins until the stop, so the count is exactly 2
    // afterwards.
    while (slices < 2)
        std::this_thread::yield();
    EXPECT_FALSE(work.done());
    work.RequestStop();
    WaitUntilDone(work);
    EXPECT_TRUE(stopSeen.load());
    EXPECT_EQ(slices.load(), 2);
}

// Destruction waits for the slice under way and returns: a hang here fails the test run.
TEST(BackgroundWorkTest, DestroyingTheWorkStopsAnEndlessJob) {
    // Declared outside the block because the job uses it until the work is destroyed.
    std::atomic<int> slices{0};
    {
        engine::BackgroundWork work([&](const engine::StopToken&) {
            ++slices;
            return true;
        });
        while (slices == 0)
            std::this_thread::yield();
    }
    EXPECT_GT(slices.load(), 0);
}

}  // namespace
