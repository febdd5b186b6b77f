/*
 * Checks how actions called, delayed or repeated through MonoExtensions follow the state of the
 * component that owns them. The tests schedule against the fixture's single owner, step the engine
 * with Frames() and compare how often the action ran. A count read before any Frames() shows what
 * ran within the call itself. The last two tests cover the renderer search and the deferred
 * destruction of an object.
 */
#include "support/MonoExtensions.h"

#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"

namespace {

class Owner : public engine::Component {};

class MonoExtensionsTest : public EngineFixture {
  protected:
    Owner* owner = engine.CreateObject("owner")->AddComponent<Owner>();
    int runs = 0;
    // Captures the fixture, so a run is counted in runs whether it comes from the call itself or
    // from a later frame.
    std::function<void()> count = [this] { ++runs; };
};

TEST_F(MonoExtensionsTest, CallActionNeedsAnEnabledOwnerAndAnAction) {
    MonoExtensions::CallAction(*owner, count);
    EXPECT_EQ(runs, 1);
    owner->SetEnabled(false);
    MonoExtensions::CallAction(*owner, count);
    EXPECT_EQ(runs, 1);
    owner->SetEnabled(true);
    MonoExtensions::CallAction(*owner, nullptr);
    EXPECT_EQ(runs, 1);
}

TEST_F(MonoExtensionsTest, DelayZeroRunsOnTheNextFrameNotAtOnce) {
    MonoExtensions::CallActionDelayed(*owner, count);
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
    Frames(5);
    EXPECT_EQ(runs, 1);
}

TEST_F(MonoExtensionsTest, DelayRunsOnScaledTimeAndNeverAtScaleZero) {
    MonoExtensions::CallActionDelayed(*owner, count, 0.5f);
    engine.SetTimeScale(0);
    Frames(300);
    EXPECT_EQ(runs, 0);
    engine.SetTimeScale(0.5f);
    // At half speed the 0.5 s delay takes one second of real time. With frames near a sixtieth of
    // a second, 55 of them give about 0.46 s of scaled time and 65 about 0.54 s.
    Frames(55);
    EXPECT_EQ(runs, 0);
    Frames(10);
    EXPECT_EQ(runs, 1);
}

TEST_F(MonoExtensionsTest, ActionOfADisabledOwnerIsDroppedWhenItComesDue) {
    MonoExtensions::CallActionDelayed(*owner, count, 0.1f);
    owner->SetEnabled(false);
    Frames(10);
    // The due time has passed by now, so enabling the owner again must not bring the action back.
    owner->SetEnabled(true);
    Frames(10);
    EXPECT_EQ(runs, 0);
}

TEST_F(MonoExtensionsTest, ADeactivatedOrDestroyedOwnerNeverRunsIt) {
    MonoExtensions::CallActionDelayed(*owner, count, 0.1f);
    owner->gameObject().SetActive(false);
    // The object is active again well before the action is due. Deactivation itself therefore ends
    // a pending action, whereas disabling the component matters only at the moment the action
    // comes due.
    owner->gameObject().SetActive(true);
    Frames(20);
    EXPECT_EQ(runs, 0);

    MonoExtensions::CallActionDelayed(*owner, count);
    // The zero delay and the destruction both take effect within the next frame, and the
    // destruction has to win.
    MonoExtensions::DestroySelf(owner->gameObject());
    Frames(3);
    EXPECT_EQ(runs, 0);
}

TEST_F(MonoExtensionsTest, RepeatRunsAtOnceThenEveryIntervalUntilStopped) {
    // Tenth-second frames keep every due time clear of a frame boundary.
    const float frame = 0.1f;
    MonoExtensions::CallActionRepeat(*owner, count, 0.55f);
    EXPECT_EQ(runs, 1);
    Frames(5, frame);
    EXPECT_EQ(runs, 1);
    Frames(1, frame);
    EXPECT_EQ(runs, 2);
    // Twelve frames are 1.2 s, room for two more intervals of 0.55 s: 2 + 2 = 4.
    Frames(12, frame);
    EXPECT_EQ(runs, 4);

    // Skipped while the owner is disabled, but the repetition goes on.
    owner->SetEnabled(false);
    Frames(12, frame);
    EXPECT_EQ(runs, 4);
    owner->SetEnabled(true);
    // Six frames are 0.6 s, enough for one interval, so one run is added and the two skipped ones
    // are not made up.
    Frames(6, frame);
    EXPECT_EQ(runs, 5);

    MonoExtensions::StopDelayedActions(*owner);
    Frames(30, frame);
    EXPECT_EQ(runs, 5);
}

TEST_F(MonoExtensionsTest, StopRoutineStopsOnlyThatOne) {
    int other = 0;
    const engine::RoutineId first = MonoExtensions::CallActionDelayed(*owner, count);
    MonoExtensions::CallActionDelayed(*owner, [&] { ++other; });
    // Id 0 must match neither routine. If it stopped them all, other would stay 0.
    MonoExtensions::StopRoutine(*owner, 0);
    MonoExtensions::StopRoutine(*owner, first);
    Frames(1);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(other, 1);
}

TEST_F(MonoExtensionsTest, RenderersInChildrenIncludeInactiveOnes) {
    auto* own = owner->gameObject().AddComponent<engine::SpriteRenderer>();
    engine::GameObject* hidden = engine.CreateObject("hidden", &owner->transform());
    auto* deep =
        engine.CreateObject("deep", &hidden->transform())->AddComponent<engine::SpriteRenderer>();
    hidden->SetActive(false);
    // Comparing vectors also fixes the order: the owner's own renderer comes before those further
    // down.
    EXPECT_EQ(MonoExtensions::GetRenderersInChildren(*owner),
              (std::vector<engine::SpriteRenderer*>{own, deep}));
}

TEST_F(MonoExtensionsTest, DestroySelfWaitsForTheEndOfTheFrame) {
    engine::Ref<engine::GameObject> object(engine.CreateObject("doomed"));
    MonoExtensions::DestroySelf(*object);
    EXPECT_TRUE(object);
    Frames(1);
    EXPECT_FALSE(object);
}

}  // namespace
