/*
 * These tests drive tweens and sequences frame by frame and check the values they write. Shortcuts
 * such as DOLocalMove create a tween that starts playing by itself, and the engine's step advances
 * it. Sequences hold callbacks, pauses and nested tweens on one timeline. The tests also cover
 * jumping, pausing, killing by target, and what becomes of a tween when its target or engine goes
 * away.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"

namespace {

class TweenTest : public EngineFixture {
  protected:
    engine::GameObject* object = engine.CreateObject("mover");
    engine::Transform& transform = object->transform();

    // Places callbacks at 0, 0.3 and 0.6 s with a pause after each, so the sequence ends at 0.9 s.
    // The callbacks keep a reference to `out`, which must outlive them; `i` is copied so that each
    // keeps its own number.
    std::shared_ptr<engine::Sequence> ThreeStepSequence(std::vector<std::string>& out) {
        auto s = engine.tweens.NewSequence();
        for (int i = 0; i < 3; ++i) {
            s->AppendCallback([&out, i] { out.push_back("step" + std::to_string(i)); });
            s->AppendInterval(0.3f);
        }
        s->OnComplete([&out] { out.push_back("done"); });
        return s;
    }
};

TEST_F(TweenTest, SequenceCallbacksRunInOrderOnePauseApart) {
    std::vector<std::string> out;
    ThreeStepSequence(out);
    Frames(1);
    EXPECT_EQ(out, (std::vector<std::string>{"step0"}));
    Seconds(0.3f);
    EXPECT_EQ(out, (std::vector<std::string>{"step0", "step1"}));
    Seconds(0.3f);
    EXPECT_EQ(out, (std::vector<std::string>{"step0", "step1", "step2"}));
    // A little more than the last pause, so that rounding in the summed frame times cannot leave
    // the sequence just short of its end.
    Seconds(0.35f);
    EXPECT_EQ(out.back(), "done");
    EXPECT_EQ(out.size(), 4u);
}

TEST_F(TweenTest, JumpingASequenceToTheEndSkipsItsCallbacksButCompletes) {
    std::vector<std::string> out;
    auto s = ThreeStepSequence(out);
    Frames(1);
    ASSERT_EQ(out, (std::vector<std::string>{"step0"}));
    // A time past the end stops at the end. The callbacks at 0.3 and 0.6 s are passed over, yet
    // OnComplete still runs, once.
    s->Goto(100, false);
    EXPECT_TRUE(s->IsComplete());
    EXPECT_FALSE(s->IsActive());
    EXPECT_EQ(out, (std::vector<std::string>{"step0", "done"}));
    Seconds(1);
    EXPECT_EQ(out.size(), 2u);
}

TEST_F(TweenTest, CompleteOnAnEndlessLoopDoesNothing) {
    auto t = engine::DOLocalMove(transform, {10, 0, 0}, 1);
    // -1 loops without end, so Complete has no final position to jump to and the tween goes on.
    t->SetLoops(-1, engine::LoopType::Yoyo);
    Frames(1);
    t->Complete();
    EXPECT_TRUE(t->IsActive());
    EXPECT_FALSE(t->IsComplete());
}

TEST_F(TweenTest, YoyoLoopComesBackToItsStart) {
    transform.localPosition = {5, 5, 0};
    auto t = engine::DOLocalMove(transform, {25, 5, 0}, 0.5f);
    // Each loop takes 0.5 s: 5 to 25, then back to 5. The first check falls at the turn, the
    // second after the full second.
    t->SetLoops(2, engine::LoopType::Yoyo).SetEase(engine::Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(transform.localPosition.x, 25, 0.5f);
    Seconds(0.6f);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FLOAT_EQ(transform.localPosition.x, 5);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndStartIsReadWhenTheTweenFirstRuns) {
    transform.localPosition = {0, 0, 0};
    auto t = engine::DOLocalMove(transform, {100, 0, 0}, 1);
    transform.localPosition = {50, 0, 0};  // moved before the tween's first update
    // Out-quadratic at half time is 1 - 0.5 * 0.5 = 0.75, which gives 87.5. A start read at
    // creation would have given 75.
    Frames(30);
    // Halfway in time, out-quadratic covers three quarters of the way from 50.
    EXPECT_NEAR(transform.localPosition.x, 50 + 50 * 0.75f, 0.5f);
    Frames(31);
    EXPECT_FLOAT_EQ(transform.localPosition.x, 100);
}

TEST_F(TweenTest, TweenOfADestroyedTargetDiesQuietly) {
    bool completed = false;
    auto t = engine::DOLocalMove(transform, {100, 0, 0}, 1);
    t->OnComplete([&] { completed = true; });
    Frames(5);
    engine.Destroy(object);
    // Twice the tween's duration, so a surviving tween would have had time to complete.
    Frames(120);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, UnscaledTweensMoveAtTimeScaleZeroScaledOnesStandStill) {
    engine::GameObject* other = engine.CreateObject("other");
    auto scaled = engine::DOLocalMove(transform, {100, 0, 0}, 1);
    auto unscaled = engine::DOLocalMove(other->transform(), {100, 0, 0}, 1);
    // Makes this tween run on unscaled time, so the zero scale set below stops only the other one.
    unscaled->SetUpdate(true);
    engine.SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(transform.localPosition.x, 0);
    EXPECT_GT(other->transform().localPosition.x, 50);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    engine::GameObject* other = engine.CreateObject("other");
    auto mine = engine::DOLocalMove(transform, {100, 0, 0}, 1);
    auto theirs = engine::DOLocalMove(other->transform(), {100, 0, 0}, 1);
    // The transform is the target, not its game object, and the result is the number of tweens
    // killed. No frame has run yet, so the killed tween leaves x at 0.
    EXPECT_EQ(engine.tweens.KillTarget(&transform), 1);
    Frames(10);
    EXPECT_FALSE(mine->IsActive());
    EXPECT_TRUE(theirs->IsActive());
    EXPECT_FLOAT_EQ(transform.localPosition.x, 0);
    EXPECT_GT(other->transform().localPosition.x, 0);
}

TEST_F(TweenTest, GotoWithoutPlayingPausesThere) {
    auto t = engine::DOLocalMove(transform, {100, 0, 0}, 1);
    t->SetEase(engine::Ease::Linear);
    // The jump writes the value at once, without a frame: half of a linear 0 to 100 is 50. Passing
    // false leaves the tween paused there, until Play carries on from that point.
    t->Goto(0.5f, false);
    EXPECT_FLOAT_EQ(transform.localPosition.x, 50);
    Frames(30);
    EXPECT_FLOAT_EQ(transform.localPosition.x, 50);
    t->Play();
    Frames(31);
    EXPECT_FLOAT_EQ(transform.localPosition.x, 100);
}

TEST_F(TweenTest, ShakeAndPunchSettleBackWhereTheyStarted) {
    transform.localPosition = {7, 8, 0};
    transform.localScale = {1, 1, 1};
    auto shake = engine::DOShakePosition(transform, 0.3f, 2, 10, 90);
    auto punch = engine::DOPunchScale(transform, {2, 2, 2}, 1, 10, 1);
    Frames(3);
    EXPECT_NE(transform.localPosition, (engine::Vec3{7, 8, 0}));
    // Outlasts both the 0.3 s shake and the 1 s punch. The checks after it use exact equality, so
    // the end must restore the starting values themselves, with no leftover offset.
    Seconds(1.1f);
    EXPECT_EQ(transform.localPosition, (engine::Vec3{7, 8, 0}));
    EXPECT_EQ(transform.localScale, (engine::Vec3{1, 1, 1}));
    EXPECT_FALSE(shake->IsActive());
    EXPECT_FALSE(punch->IsActive());
}

TEST_F(TweenTest, NestedTweenInSequenceRunsInItsSlot) {
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->color = engine::Color::Black();
    auto s = engine.tweens.NewSequence();
    s->AppendInterval(0.5f);
    // Takes the slot from 0.5 to 1 s. At 0.4 s the colour must be untouched, and at 1.1 s the
    // tween and its sequence are over.
    s->Append(engine::DOColor(*sprite, engine::Color::White(), 0.5f));
    Seconds(0.4f);
    EXPECT_EQ(sprite->color, engine::Color::Black());
    Seconds(0.7f);
    EXPECT_EQ(sprite->color, engine::Color::White());
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, AnAppendedTweenRunsOnlyInItsSequence) {
    auto s = engine.tweens.NewSequence();
    s->Pause();
    s->Append(engine::DOLocalMove(transform, {100, 0, 0}, 0.5f));
    Frames(30);
    // Made playing by the shortcut, but the paused sequence holds it back.
    EXPECT_FLOAT_EQ(transform.localPosition.x, 0);
    // Appending moves the tween into the sequence's care, so looking up or killing by target no
    // longer finds it on its own.
    EXPECT_TRUE(engine.tweens.TweensOf(&transform).empty());
    EXPECT_EQ(engine.tweens.KillTarget(&transform), 0);
    s->Play();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(transform.localPosition.x, 100);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, ToMovesAnyValueThatCanBeMixed) {
    float value = 0;
    engine::Color color = engine::Color::Black();
    // The tween reads and writes through these lambdas, which refer to locals, so the locals have
    // to outlive it.
    auto number = engine.tweens.To([&] { return value; }, [&](float v) { value = v; }, 4, 1);
    auto tint = engine.tweens.To<engine::Color>(
        [&] { return color; }, [&](engine::Color c) { color = c; }, engine::Color::White(), 1);
    number->SetEase(engine::Ease::Linear);
    tint->SetEase(engine::Ease::Linear);
    // Linear at half time: 0 to 4 gives 2, and black to white gives 0.5 in each channel.
    Seconds(0.5f);
    EXPECT_NEAR(value, 2, 0.1f);
    EXPECT_NEAR(color.r, 0.5f, 0.03f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_EQ(color, engine::Color::White());
}

TEST(TweenLifetimeTest, ATweenHeldPastItsEngineIsDeadAndStaysQuiet) {
    // Declared outside the block so that the handle outlives the engine and the transform it was
    // moving.
    engine::TweenHandle kept;
    {
        engine::Engine e;
        engine::GameObject* o = e.CreateObject("mover");
        kept = engine::DOLocalMove(o->transform(), {100, 0, 0}, 1);
        e.Step(1.0f / 60);
    }
    EXPECT_FALSE(kept->IsActive());
    // Neither call may revive the tween or touch its target, which is gone by now.
    kept->Play();
    kept->Goto(0.5f, true);
    EXPECT_FALSE(kept->IsActive());
}

}  // namespace
