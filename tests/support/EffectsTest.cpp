/*
 * Steps small visual components through an engine and checks the colours, positions, angles and
 * sorting values they leave behind. Most tests build an object, add a component, set its fields,
 * let it start, step frames of a quarter second and compare. Values in mid-motion are compared
 * with a tolerance, while a value the component saved and puts back must match exactly.
 * MatchSettings and the Helpers generator are shared by the whole process, so the fixture resets
 * the first on teardown and the rotater test seeds the second before it draws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "../engine/EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/ColorSetter.h"
#include "support/Helpers.h"
#include "support/MatchSettings.h"
#include "support/PingPongFader.h"
#include "support/PingPongMover.h"
#include "support/PingPongTextFader.h"
#include "support/Rotater.h"
#include "support/SetRendererSortingLayerAndSortingOrder.h"
#include "support/TweenText.h"

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
// The alpha differs from kRed's too, so a fade or tint that skipped the alpha channel would fail.
constexpr engine::Color kBlue{0, 0, 1, 0.5f};
constexpr engine::Color kGrey{0.3f, 0.3f, 0.3f, 1};
// Quarter seconds add up exactly in floats, so positions and colours can be checked exactly.
constexpr float kQuarter = 0.25f;

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Tighter than the vector version, because colour channels span 0 to 1 while positions run to tens
// or hundreds of units.
void ExpectNear(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

class EffectsTest : public EngineFixture {
  protected:
    // darkWorld lives outside the engine object, so without this reset the colour setter test
    // would leak its last case into whichever test runs next.
    ~EffectsTest() override { MatchSettings::Reset(); }

    // Inactive, so a component's fields are set before it is enabled, as the scenes do.
    engine::GameObject* Inactive(const std::string& name) {
        engine::GameObject* object = engine.CreateObject(name);
        object->SetActive(false);
        return object;
    }
    // The quarter second is measured before time scaling: four frames make one second of game time
    // at scale 1, but only half a second at scale 0.5.
    void Quarters(int count) { Frames(count, kQuarter); }

    // Half way into a one-second fade the default out-quadratic ease has covered three
    // quarters of the way.
    template <class Fader, class Target>
    void CheckFader() {
        engine::GameObject* object = Inactive("fader");
        auto* target = object->AddComponent<Target>();
        target->color = kRed;
        auto* fader = object->AddComponent<Fader>();
        // The two faders name their target field differently. The branch not taken is discarded at
        // compile time, so each instantiation compiles although it lacks the other's field.
        if constexpr (std::is_same_v<Fader, PingPongFader>) {
            fader->sprite = target;
        } else {
            fader->textMesh = target;
        }
        fader->endColor = kBlue;
        object->SetActive(true);
        // The duration is left at its default. The frame counts below rest on it: two quarters are
        // half a fade, four a whole one.
        EXPECT_EQ(fader->duration, 1.0f);

        Quarters(2);
        // Out-quadratic at half time gives 1 - 0.5 * 0.5 = 0.75, so red to blue stands at (0.25,
        // 0, 0.75, 0.625).
        ExpectNear(target->color, engine::Lerp(kRed, kBlue, 0.75f));
        Quarters(2);
        ExpectNear(target->color, kBlue);
        Quarters(2);  // and back
        // The way back mirrors the way out. Had the ease started afresh from blue, the colour
        // would be only a quarter of the way from red here.
        ExpectNear(target->color, engine::Lerp(kRed, kBlue, 0.75f));

        // Mid-fade, the colour from before the fade comes back, and stays.
        fader->SetEnabled(false);
        EXPECT_EQ(target->color, kRed);
        // Further frames show that no leftover tween still writes to the target.
        Quarters(3);
        EXPECT_EQ(target->color, kRed);

        // Enabled again, it fades from the colour it has now.
        target->color = kGrey;
        fader->SetEnabled(true);
        // The start colour is taken again at each enable. Were it kept from the first time, the
        // fade would start from red and disabling would bring red back.
        EXPECT_EQ(fader->startColor, kGrey);
        Quarters(4);
        ExpectNear(target->color, kBlue);
        fader->SetEnabled(false);
        EXPECT_EQ(target->color, kGrey);
    }
};

TEST_F(EffectsTest, FadersPingPongAndPutBackTheColourTheyStartedFrom) {
    {
        SCOPED_TRACE("sprite");
        CheckFader<PingPongFader, engine::SpriteRenderer>();
    }
    {
        SCOPED_TRACE("text");
        CheckFader<PingPongTextFader, engine::TextMesh>();
    }
}

TEST_F(EffectsTest, MoverBouncesOnGameTimeAndHoldsStillWhileTimeStands) {
    engine::GameObject* object = Inactive("mover");
    // A start away from the origin shows that the offset is added to where the object stands: the
    // far end is (10, 20, 0).
    object->transform().localPosition = {10, 0, 0};
    auto* mover = object->AddComponent<PingPongMover>();
    EXPECT_EQ(mover->ease, engine::Ease::Linear);
    EXPECT_EQ(mover->duration, 1.0f);
    mover->offset = {0, 20, 0};
    object->SetActive(true);
    engine::Transform& t = object->transform();

    Quarters(2);
    // Linear, so half of the duration covers half of the 20 units.
    ExpectNear(t.localPosition, {10, 10, 0});

    engine.SetTimeScale(0);
    Quarters(4);
    ExpectNear(t.localPosition, {10, 10, 0});
    // At scale 0 the tween itself reports that it is paused, besides the position standing still.
    EXPECT_FALSE(mover->tween->IsPlaying());

    // On from where it stood, not from the start.
    engine.SetTimeScale(1);
    Quarters(1);
    EXPECT_TRUE(mover->tween->IsPlaying());
    // Three quarters of game time have passed in all, and 0.75 * 20 = 15. A restart would have
    // given 5.
    ExpectNear(t.localPosition, {10, 15, 0});
    Quarters(2);  // to the end and a quarter back
    // The same height as before, but on the way down: 1.25 seconds is a quarter past the turn, so
    // 20 - 5 = 15.
    ExpectNear(t.localPosition, {10, 15, 0});

    engine.SetTimeScale(0.5f);
    Quarters(2);
    // Two frames at half speed add 0.25 seconds, reaching 1.5, the middle of the way back.
    ExpectNear(t.localPosition, {10, 10, 0});

    mover->SetEnabled(false);
    // Disabling in mid-move puts the saved start position back exactly, and the frames after it
    // must not move the object again.
    EXPECT_EQ(t.localPosition, (engine::Vec3{10, 0, 0}));
    Quarters(2);
    EXPECT_EQ(t.localPosition, (engine::Vec3{10, 0, 0}));
}

TEST_F(EffectsTest, ColorSetterTintsOnlyItsTargetsAndOnlyInTheDarkWorld) {
    struct Case {
        std::string name;
        bool darkWorld;
        bool allTargets;  // else the text alone
        bool spritesTinted, textTinted;
    };
    const Case cases[] = {
        {"dark, text only", true, false, false, true},
        {"dark, every target", true, true, true, true},
        {"light, every target", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchSettings::Current().darkWorld = c.darkWorld;
        engine::GameObject* object = engine.CreateObject("tinted");
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        auto* text = object->AddComponent<engine::TextMesh>();
        // This renderer sits on a child object, so it can be tinted only through the setter's
        // field, not by looking on the setter's own object.
        auto* other = engine.CreateObject("other", &object->transform())
                          ->AddComponent<engine::SpriteRenderer>();
        sprite->color = other->color = text->color = kRed;
        auto* setter = object->AddComponent<ColorSetter>();
        setter->textMesh = text;
        // With the sprite fields left unset, the setter must cope with missing targets and must
        // not pick up the renderer beside it, which has to stay red.
        if (c.allTargets) {
            setter->sprite = sprite;
            setter->toolkitSprite = other;
        }
        setter->darkWorldColor = kBlue;
        // The tint is applied by the time one frame has run. The setter's fields are filled in
        // before that, since the object is active from the start.
        Frames(1);
        EXPECT_EQ(sprite->color, c.spritesTinted ? kBlue : kRed);
        EXPECT_EQ(other->color, c.spritesTinted ? kBlue : kRed);
        EXPECT_EQ(text->color, c.textTinted ? kBlue : kRed);
        engine.DestroyImmediate(object);
    }
}

TEST_F(EffectsTest, RotaterStartsAtOneSeededAngleOnItsTurningAxes) {
    // Builds a fresh rotater for the given seed and returns its angles right after it started. The
    // object is destroyed before returning, so runs differ only in the seed.
    auto startAngles = [this](std::uint64_t seed) {
        Helpers::Seed(seed);
        engine::GameObject* object = engine.CreateObject("rotater");
        // The y angle is set and no y speed is given, to show that the random start leaves a still
        // axis as it was.
        object->transform().localEulerAngles = {0, 5, 0};
        auto* rotater = object->AddComponent<Rotater>();
        rotater->xRotationSpeed = 30;
        rotater->zRotationSpeed = -90;
        rotater->randomStartOffset = true;
        engine.Step(0);  // starts it, turning nothing yet
        const engine::Vec3 angles = object->transform().localEulerAngles;
        engine.DestroyImmediate(object);
        return angles;
    };
    const engine::Vec3 first = startAngles(42);
    EXPECT_EQ(startAngles(42), first);
    EXPECT_NE(startAngles(43).x, first.x);

    // The generator's first draw after seeding, on x and z alike; y does not turn.
    Helpers::Seed(42);
    // Seeding again rewinds the shared generator, so this draw repeats the one the rotater made on
    // starting.
    const float drawn = Helpers::RandomFloatFromRangeInclusive(0, 360);
    EXPECT_FLOAT_EQ(first.x, drawn);
    // The same angle on z although its speed has another size and sign: the start offset does not
    // depend on the speed.
    EXPECT_FLOAT_EQ(first.z, drawn);
    EXPECT_EQ(first.y, 5);
}

TEST_F(EffectsTest, RotaterTurnsBySpeedTimesGameTime) {
    engine::GameObject* object = engine.CreateObject("rotater");
    auto* rotater = object->AddComponent<Rotater>();
    rotater->xRotationSpeed = -20;
    rotater->zRotationSpeed = 90;
    EXPECT_FALSE(rotater->randomStartOffset);
    engine.SetTimeScale(0.5f);
    Quarters(2);  // a quarter second of game time
    // 0.25 seconds times -20 is -5, and times 90 is 22.5. The negative angle reads back as -5, not
    // wrapped to 355.
    ExpectNear(object->transform().localEulerAngles, {-5, 0, 22.5f});
    engine.SetTimeScale(0);
    Quarters(2);
    ExpectNear(object->transform().localEulerAngles, {-5, 0, 22.5f});
}

TEST_F(EffectsTest, TweenTextRisesFortyUnitsInASecondFromWhereItIsPlaced) {
    // The one camera, off the origin and level with the board, as in the match.
    engine.CreateObject("Main Camera")->AddComponent<engine::Camera>()->transform().localPosition =
        {100, 40, 0};
    engine::GameObject* unit = engine.CreateObject("unit");
    unit->transform().localPosition = {-200, 150, 0};
    engine::GameObject* panel = engine.CreateObject("panel");
    panel->transform().localPosition = {30, -60, 0};

    struct Case {
        std::string name;
        // Null means that the text starts at its parent's position.
        const engine::GameObject* worldObject;
        engine::Vec3 start;
    };
    const Case cases[] = {
        {"over a unit", unit, {-200, 150, 0}},
        {"at its parent", nullptr, {30, -60, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* object = engine.CreateObject("tweenText", &panel->transform());
        // Init must override this placement. Were it kept, the text under the panel would start at
        // (37, -53, 0).
        object->transform().localPosition = {7, 7, 0};
        auto* floating = object->AddComponent<TweenText>();
        floating->textMesh = object->AddComponent<engine::TextMesh>();
        // The text mesh is assigned first because Init writes the text and colour through it at
        // once, as the checks before any frame show.
        floating->Init("+1", kBlue, c.worldObject);
        EXPECT_EQ(floating->textMesh->text, "+1");
        EXPECT_EQ(floating->textMesh->color, kBlue);
        // World positions are compared, since the text hangs under the panel even when it floats
        // over the unit.
        ExpectNear(object->transform().position(), c.start);

        Quarters(4);
        ExpectNear(object->transform().position(), c.start + engine::Vec3{0, 40, 0});
        Quarters(2);
        // Half a second after the rise has ended the text still stands at the top, neither rising
        // on nor falling back.
        ExpectNear(object->transform().position(), c.start + engine::Vec3{0, 40, 0});
        engine.DestroyImmediate(object);
    }
}

TEST_F(EffectsTest, SortingComponentPutsSpriteAndTextInItsLayerAndOrder) {
    engine::GameObject* object = Inactive("sorted");
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    auto* text = object->AddComponent<engine::TextMesh>();
    auto* sorting = object->AddComponent<SetRendererSortingLayerAndSortingOrder>();
    sorting->sortOrder = 7;
    sorting->sortingLayer = "UI";
    // Activation alone applies the values: no frame is stepped, and neither renderer was handed to
    // the component.
    object->SetActive(true);
    EXPECT_EQ(sprite->sortingOrder, 7);
    EXPECT_EQ(sprite->sortingLayer, "UI");
    EXPECT_EQ(text->sortingOrder, 7);
    EXPECT_EQ(text->sortingLayer, "UI");
}

}  // namespace
