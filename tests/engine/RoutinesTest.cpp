/*
 * These tests pin down when routines run and what cancels them. Each routine is tied to an owner
 * component, and the fixture steps frames by hand, so a counter raised in the callback shows on
 * which frame it ran, if it did.
 */
#include "EngineFixture.h"

namespace {

class Owner : public engine::Component {};

class RoutinesTest : public EngineFixture {
  protected:
    Owner* owner = engine.CreateObject("owner")->AddComponent<Owner>();
};

TEST_F(RoutinesTest, NextFrameRunsOnTheNextFrameNotAtOnce) {
    int runs = 0;
    engine.routines.NextFrame(*owner, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
    Frames(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(RoutinesTest, StartedDuringAFrameWaitsForTheNext) {
    int runs = 0;
    engine.routines.NextFrame(*owner, [&] { engine.routines.NextFrame(*owner, [&] { ++runs; }); });
    Frames(1);
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(RoutinesTest, DelayRunsOnScaledTimeAndNeverAtScaleZero) {
    int runs = 0;
    engine.routines.AfterSeconds(*owner, 0.5f, [&] { ++runs; });
    engine.SetTimeScale(0);
    Frames(600);
    EXPECT_EQ(runs, 0);
    engine.SetTimeScale(1);
    // At 1/60 s a frame, 25 frames make about 0.42 s, short of the delay; six more make about 0.52
    // s. The 600 frames at scale zero add nothing.
    Frames(25);
    EXPECT_EQ(runs, 0);
    Frames(6);
    EXPECT_EQ(runs, 1);
}

TEST_F(RoutinesTest, RoutinesDieWithTheirOwnerAndWhenItsObjectIsDeactivated) {
    int runs = 0;
    engine.routines.NextFrame(*owner, [&] { ++runs; });
    // The object is active again before a frame runs, so the deactivation itself must drop the
    // routine.
    owner->gameObject().SetActive(false);
    owner->gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(runs, 0);

    engine.routines.AfterSeconds(*owner, 0.1f, [&] { ++runs; });
    engine.Destroy(&owner->gameObject());
    Frames(30);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(engine.routines.HasPending());
}

TEST_F(RoutinesTest, StopCancelsOneRoutine) {
    int a = 0, b = 0;
    const engine::RoutineId first = engine.routines.NextFrame(*owner, [&] { ++a; });
    engine.routines.NextFrame(*owner, [&] { ++b; });
    engine.routines.Stop(first);
    Frames(1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

}  // namespace
