/*
 * Checks the shared helper functions: random draws, shuffles, a loop guard, text formatting, angle
 * and colour maths, and calls that reach the engine. Helpers keeps static state such as rng, next
 * and output, so tests that need a known sequence seed first, call, and then read that state back.
 * To prove that a call drew nothing, they compare the next raw number with that of a fresh
 * generator on the same seed. Only the loop guard tests and the last group need an engine, which
 * they get from EngineFixture.
 */
#include "support/Helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "support/Rng.h"

namespace {

// --- the shared generator ---

TEST(RngTest, CoreMatchesThePublishedPcg32Sequence) {
    Rng rng;
    // The expected words belong to this pair of start state and stream, so changing either number
    // invalidates them.
    rng.SeedStream(42, 54);
    const std::vector<std::uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t value : expected)
        EXPECT_EQ(rng.NextUInt(), value);
}

TEST(RngTest, SeedGivesAFixedSequence) {
    // Golden values: a change here means every seeded game and replay changes too.
    Rng rng(2024);
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i)
        drawn.push_back(rng.NextInt(1000));
    EXPECT_EQ(drawn, (std::vector<int>{834, 970, 442, 275, 457, 45, 428, 177}));

    Rng again(2024);
    // The order of these two draws is part of the golden values: the float comes from wherever the
    // double left the generator.
    EXPECT_DOUBLE_EQ(again.NextDouble(), 0.40694741819852187);
    EXPECT_FLOAT_EQ(again.NextFloat(), 0.40530586f);

    // A neighbouring seed must give another sequence, so close seeds do not lead to equal games.
    Rng other(2025);
    std::vector<int> otherDrawn;
    for (int i = 0; i < 8; ++i)
        otherDrawn.push_back(other.NextInt(1000));
    EXPECT_NE(otherDrawn, drawn);
}

TEST(RngTest, DrawsStayInTheirRanges) {
    Rng rng(7);
    for (int i = 0; i < 20000; ++i) {
        const double d = rng.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        // Rounding matters here: a 32-bit number just below the top, scaled in float, can round up
        // to exactly 1.
        const float f = rng.NextFloat();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        // The span is 4,000,000,000, more than an int can hold, so computing max - min in int
        // would overflow.
        const int big = rng.NextInt(-2000000000, 2000000000);
        ASSERT_GE(big, -2000000000);
        ASSERT_LT(big, 2000000000);
    }
    // An empty range gives its lower bound instead of dividing by zero: 0 for the one-argument
    // form, and the minimum for the other.
    EXPECT_EQ(rng.NextInt(0), 0);
    EXPECT_EQ(rng.NextInt(-4), 0);
    EXPECT_EQ(rng.NextInt(3, 3), 3);
}

TEST(RngTest, UnseededGeneratorsDiffer) {
    Rng a, b;
    std::vector<std::uint32_t> fromA, fromB;
    // Four words of 32 bits each make an accidental match practically impossible.
    for (int i = 0; i < 4; ++i) {
        fromA.push_back(a.NextUInt());
        fromB.push_back(b.NextUInt());
    }
    EXPECT_NE(fromA, fromB);
}

// --- random numbers ---

// The value the shared generator gives next, without disturbing the caller's view of it.
std::uint32_t NextRawAfterSeed(std::uint64_t seed) {
    // When Helpers::rng was seeded alike and its next word equals this one, the call in between
    // consumed nothing.
    Rng fresh(seed);
    return fresh.NextUInt();
}

TEST(HelpersRandomTest, RangeExcludesItsUpperBoundAndReachesEveryOtherValue) {
    Helpers::Seed(1);
    std::set<int> seen;
    // With 2000 draws over eight values, missing one is practically impossible, and the fixed seed
    // makes the outcome the same on each run.
    for (int i = 0; i < 2000; ++i)
        seen.insert(Helpers::RandomIntFromRange(0, 8));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    std::set<int> inclusive;
    for (int i = 0; i < 200; ++i)
        inclusive.insert(Helpers::RandomIntFromRangeInclusive(10, 11));
    EXPECT_EQ(inclusive, (std::set<int>{10, 11}));
}

TEST(HelpersRandomTest, EmptyOrReversedRangeGivesItsMinimumAndDrawsNothing) {
    struct Case {
        int min, max, expected;
    };
    for (const Case& c : {Case{5, 5, 5}, Case{6, 5, 6}, Case{-3, -9, -3}}) {
        // Reseeding for each case gives the comparison below a known starting point, whatever the
        // case before it drew.
        Helpers::Seed(3);
        // A reversed range such as 6 to 5 is treated as empty and gives 6; the bounds are not
        // swapped.
        EXPECT_EQ(Helpers::RandomIntFromRange(c.min, c.max), c.expected) << c.min << "," << c.max;
        EXPECT_EQ(Helpers::rng.NextUInt(), NextRawAfterSeed(3));
    }
}

TEST(HelpersRandomTest, InclusiveRangeAtTheTopOfInt) {
    Helpers::Seed(4);
    // Turning the inclusive bound into an exclusive one by adding 1 would overflow int here.
    EXPECT_EQ(Helpers::RandomIntFromRangeInclusive(INT_MAX, INT_MAX), INT_MAX);
    for (int i = 0; i < 100; ++i)
        EXPECT_GE(Helpers::RandomIntFromRangeInclusive(INT_MAX - 1, INT_MAX), INT_MAX - 1);
}

TEST(HelpersRandomTest, FloatRangeKeepsTheFractionItDrew) {
    Helpers::Seed(5);
    const float value = Helpers::RandomFloatFromRangeInclusive(10, 20);
    // next holds the fraction behind the last float draw: a fraction of 0.25 would give 12.5 in
    // this range.
    EXPECT_FLOAT_EQ(value, 10 + 10 * Helpers::next);
    EXPECT_GE(Helpers::next, 0.0f);
    EXPECT_LT(Helpers::next, 1.0f);
}

TEST(HelpersRandomTest, ChanceRollBoundsAreCertainAndDrawNothing) {
    struct Case {
        std::string name;
        // Lambdas without captures convert to this plain pointer, which lets one table mix the
        // int, float and double calls.
        bool (*roll)();
        bool expected;
    };
    const std::vector<Case> cases = {
        {"int 0", [] { return Helpers::ChanceRoll(0); }, false},
        {"int -3", [] { return Helpers::ChanceRoll(-3); }, false},
        {"int 100", [] { return Helpers::ChanceRoll(100); }, true},
        {"int 250", [] { return Helpers::ChanceRoll(250); }, true},
        {"float 0", [] { return Helpers::ChanceRoll(0.0f); }, false},
        {"float -0.5", [] { return Helpers::ChanceRoll(-0.5f); }, false},
        {"float 1", [] { return Helpers::ChanceRoll(1.0f); }, true},
        {"double 1.5", [] { return Helpers::ChanceRoll(1.5); }, true},
    };
    // The argument's type sets the scale: ints are percentages, certain from 100, while floats and
    // doubles are fractions, certain from 1.
    for (const Case& c : cases) {
        // A certain result must hold for any seed, and it must leave the generator untouched, or
        // later seeded draws would shift.
        for (std::uint64_t seed = 0; seed < 50; ++seed) {
            Helpers::Seed(seed);
            ASSERT_EQ(c.roll(), c.expected) << c.name;
            ASSERT_EQ(Helpers::rng.NextUInt(), NextRawAfterSeed(seed)) << c.name;
        }
    }
}

TEST(HelpersRandomTest, ChanceRollInBetweenGivesBothResults) {
    Helpers::Seed(6);
    int hits = 0, floatHits = 0;
    for (int i = 0; i < 1000; ++i) {
        // The int 1 means one percent, about 10 hits in 1000. Read as a fraction it would hit each
        // time and break the upper limit of 50.
        hits += Helpers::ChanceRoll(1) ? 1 : 0;
        floatHits += Helpers::ChanceRoll(0.5f) ? 1 : 0;
    }
    EXPECT_GT(hits, 0);
    EXPECT_LT(hits, 50);
    // About 500 hits are expected. The limits lie some six standard deviations away, so a sound
    // generator passes with room to spare.
    EXPECT_GT(floatHits, 400);
    EXPECT_LT(floatHits, 600);
}

// --- shuffles ---

TEST(HelpersShuffleTest, ShortListsDrawNothingAndStayAsTheyAre) {
    // Each list is a copy, so the shuffles can work on it in place while before keeps the original
    // order.
    for (std::vector<int> list : {std::vector<int>{}, std::vector<int>{42}}) {
        const std::vector<int> before = list;
        Helpers::Seed(8);
        Helpers::Shuffle(list);
        EXPECT_EQ(list, before);
        EXPECT_EQ(Helpers::rng.NextUInt(), NextRawAfterSeed(8)) << before.size();
        Helpers::ShuffleFisherYates(list);
        EXPECT_EQ(list, before);
    }
}

TEST(HelpersShuffleTest, SeededShufflesAreFixed) {
    // Golden orders: board generation depends on them.
    std::vector<int> back = {0, 1, 2, 3, 4, 5, 6, 7};
    Helpers::Seed(99);
    Helpers::Shuffle(back);
    EXPECT_EQ(back, (std::vector<int>{3, 6, 1, 2, 5, 4, 0, 7}));

    std::vector<int> front = {0, 1, 2, 3, 4, 5, 6, 7};
    // The same seed gives a different order than Shuffle did, so swapping one function for the
    // other would change seeded boards.
    Helpers::Seed(99);
    Helpers::ShuffleFisherYates(front);
    EXPECT_EQ(front, (std::vector<int>{7, 1, 6, 0, 2, 4, 5, 3}));
}

TEST(HelpersShuffleTest, UnseededShuffleLeavesTheSharedGeneratorAlone) {
    std::vector<int> list(20);
    for (int i = 0; i < 20; ++i)
        list[static_cast<size_t>(i)] = i;
    Helpers::Seed(10);
    // Cosmetic shuffles can use this one without shifting the seeded sequence, as the raw draw
    // after it confirms.
    Helpers::ShuffleNoSeed(list);
    EXPECT_EQ(Helpers::rng.NextUInt(), NextRawAfterSeed(10));
    std::vector<int> sorted = list;
    // The order is unpredictable, so sorting checks what must hold: each value is still there
    // exactly once.
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
}

// --- loop guard ---

class HelpersLogTest : public EngineFixture {
  protected:
    // Counts only errors with exactly this text among the messages the fixture recorded, so other
    // log lines do not disturb the tests.
    int Insanities() const {
        int count = 0;
        for (const auto& [type, text] : logged) {
            if (type == engine::LogType::Error && text == "Insanity in while loop") ++count;
        }
        return count;
    }
};

TEST_F(HelpersLogTest, LoopGuardLogsFromTick2500On) {
    // The counter is static and may hold ticks from earlier loops, so a guarded loop must reset it
    // before its first tick.
    Helpers::StartWhileLoopCounter();
    // Starts at 1 to make one tick fewer than the limit; the tick after the loop is the one that
    // reaches it.
    for (int i = 1; i < Helpers::WHILE_LOOP_INSANITY; ++i)
        EXPECT_FALSE(Helpers::WhileLoopTick());
    EXPECT_EQ(Insanities(), 0);
    EXPECT_TRUE(Helpers::WhileLoopTick());
    EXPECT_EQ(Insanities(), 1);
    // Past the limit, each further tick logs again and returns true, until the counter is
    // restarted.
    EXPECT_TRUE(Helpers::WhileLoopTick());
    EXPECT_EQ(Insanities(), 2);

    Helpers::StartWhileLoopCounter();
    EXPECT_FALSE(Helpers::WhileLoopTick());
    EXPECT_EQ(Insanities(), 2);
}

// --- formatting ---

TEST(HelpersFormatTest, Currency) {
    // Amounts are in cents. -5 needs its sign written separately, as -5 / 100 is 0 and would lose
    // it. INT_MIN has no positive int counterpart, so simply negating it would overflow.
    const std::vector<std::pair<int, std::string>> cases = {
        {1234, "$12.34"},
        {5, "$0.05"},
        {100, "$1.00"},
        {0, "$0.00"},
        {-1234, "-$12.34"},
        {-5, "-$0.05"},
        {-100, "-$1.00"},
        {-99, "-$0.99"},
        {10, "$0.10"},
        {123456, "$1234.56"},
        {INT_MIN, "-$21474836.48"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(Helpers::FormatCurrency(amount), text) << amount;
        // The helper also leaves its latest result in the static output.
        EXPECT_EQ(Helpers::output, text);
    }
}

TEST(HelpersFormatTest, TimeOfDay) {
    struct Case {
        int minutes;
        bool regular;
        std::string text;
    };
    // Minutes count from midnight and wrap by the day: 1500 - 1440 = 60 gives 1:00 AM, and -1
    // becomes 1439. Hours 0 and 12 both print as 12. With regular false, AM and PM change places.
    const std::vector<Case> cases = {
        {0, true, "12:00 AM"},     {59, true, "12:59 AM"},   {60, true, "1:00 AM"},
        {75, true, "1:15 AM"},     {719, true, "11:59 AM"},  {720, true, "12:00 PM"},
        {725, true, "12:05 PM"},   {779, true, "12:59 PM"},  {780, true, "1:00 PM"},
        {1439, true, "11:59 PM"},  {1440, true, "12:00 AM"}, {1500, true, "1:00 AM"},
        {725, false, "12:05 AM"},  {0, false, "12:00 PM"},   {75, false, "1:15 PM"},
        {1439, false, "11:59 AM"}, {-1, true, "11:59 PM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Helpers::FormatTimeHoursMinutes(c.minutes, c.regular), c.text) << c.minutes;
}

TEST(HelpersFormatTest, DurationsAndClock) {
    // A negative time carries one sign in front of the whole text: -125 is -2h5m, not -2h-5m.
    const std::vector<std::pair<int, std::string>> durations = {
        {125, "2h5m"}, {0, "0h0m"}, {60, "1h0m"}, {59, "0h59m"}, {-125, "-2h5m"}};
    for (const auto& [time, text] : durations)
        EXPECT_EQ(Helpers::FormatDurationHoursMinutes(time), text) << time;

    // Seconds are padded to two digits and minutes are not. -5 has zero whole minutes, so its sign
    // cannot come from the minutes part.
    const std::vector<std::pair<int, std::string>> clock = {
        {75, "1:15"}, {5, "0:05"}, {0, "0:00"}, {60, "1:00"}, {600, "10:00"}, {-5, "-0:05"}};
    for (const auto& [time, text] : clock)
        EXPECT_EQ(Helpers::FormatTimeMinutesSeconds(time), text) << time;
}

// --- geometry and colours ---

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(HelpersGeometryTest, CirclePoint) {
    struct Case {
        float percent, radius;
        engine::Vec3 center, expected;
    };
    // The percentage is a fraction of a turn, clockwise from the top: 0.25 points along +x. Half a
    // turn at radius 2 around (1, 1) lands on (1, -1). 1.25 wraps to 0.25, and z is taken from the
    // centre.
    const std::vector<Case> cases = {
        {0.5f, 2, {1, 1, 0}, {1, -1, 0}}, {0, 1, {0, 0, 0}, {0, 1, 0}},
        {0.25f, 1, {0, 0, 0}, {1, 0, 0}}, {0.75f, 3, {0, 0, 5}, {-3, 0, 5}},
        {1.25f, 1, {0, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases)
        ExpectNear(Helpers::CirclePoint(c.percent, c.radius, c.center), c.expected);
}

TEST(HelpersGeometryTest, SignedAngles) {
    struct Case3 {
        engine::Vec3 a, b;
        float angle;
    };
    // From x towards +z is negative and towards -z positive, while a turn within the xy plane,
    // having no such sign, counts as positive. Length does not matter, and a zero vector gives 0
    // instead of a division by zero.
    const std::vector<Case3> cases3 = {
        {{1, 0, 0}, {0, 0, 1}, -90},  {{1, 0, 0}, {0, 0, -1}, 90}, {{1, 0, 0}, {0, 1, 0}, 90},
        {{1, 0, 0}, {-1, 0, 0}, 180}, {{1, 0, 0}, {2, 0, 0}, 0},   {{0, 0, 0}, {1, 0, 0}, 0},
    };
    for (const Case3& c : cases3)
        EXPECT_NEAR(Helpers::SignedAngle(c.a, c.b), c.angle, 1e-3f);

    struct Case2 {
        engine::Vec2 a, b;
        float angle;
    };
    // The 2D version runs clockwise from 0 to 360 instead of using signs, so a quarter turn to the
    // left reads as 270.
    const std::vector<Case2> cases2 = {
        {{1, 0}, {0, 1}, 270},  {{1, 0}, {0, -1}, 90}, {{1, 0}, {1, 0}, 0},
        {{1, 0}, {-1, 0}, 180}, {{0, 1}, {1, 0}, 90},
    };
    for (const Case2& c : cases2)
        EXPECT_NEAR(Helpers::SignedAngle(c.a, c.b), c.angle, 1e-3f);
}

TEST(HelpersGeometryTest, ModAndBetween) {
    // The result stays within 0 to m - 1 for negative input too, unlike the % operator: -17 % 8 is
    // -1, and adding 8 gives 7. This suits wrapping an index around a board.
    const std::vector<std::tuple<int, int, int>> mods = {{-1, 8, 7}, {9, 8, 1},   {0, 8, 0},
                                                         {-8, 8, 0}, {-17, 8, 7}, {7, 8, 7}};
    for (const auto& [x, m, expected] : mods)
        EXPECT_EQ(Helpers::mod(x, m), expected) << x << " mod " << m;

    // Both ends belong to the range; the next two checks step just outside it.
    EXPECT_TRUE(Helpers::Between(1, 1, 2));
    EXPECT_TRUE(Helpers::Between(2, 1, 2));
    EXPECT_FALSE(Helpers::Between(2.001f, 1, 2));
    EXPECT_FALSE(Helpers::Between(0.999f, 1, 2));
}

TEST(HelpersGeometryTest, Color255) {
    EXPECT_EQ(Helpers::Color255(255, 0, 255, 0), (engine::Color{1, 0, 1, 0}));
    // Each channel is divided by 255, so 51 becomes 0.2. The four different inputs would also
    // reveal swapped channels.
    const engine::Color c = Helpers::Color255(90, 135, 51, 255);
    EXPECT_FLOAT_EQ(c.r, 90 / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 135 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 1);
}

// --- with an engine ---

class Marker : public engine::Component {};

class HelpersEngineTest : public EngineFixture {
  protected:
    HelpersEngineTest() {
        // The template runs anew for each creation. Its object has a position other than zero, so
        // that the tests can tell whether parenting moves it.
        engine.resources.RegisterTemplate("Marker", [](engine::Engine& e) {
            engine::GameObject* object = e.CreateObject("Marker");
            object->AddComponent<Marker>();
            object->transform().localPosition = {5, 5, 0};
            return object;
        });
    }
};

TEST_F(HelpersEngineTest, TimeScaleReachesTheEngine) {
    // The helpers are given no engine: they find the current one themselves, here the fixture's.
    Helpers::SetTimeScale(0.25f);
    EXPECT_FLOAT_EQ(engine.time.timeScale, 0.25f);
    Helpers::TimeScaleZero();
    EXPECT_FLOAT_EQ(engine.time.timeScale, 0);
    Helpers::TimeScaleOne();
    EXPECT_FLOAT_EQ(engine.time.timeScale, 1);
}

TEST_F(HelpersEngineTest, GroundMousePositionIsThePointersWorldPoint) {
    // Without a camera there is no view to map the pointer through, and the result is the zero
    // vector.
    EXPECT_EQ(Helpers::GetGroundMousePosition(), (engine::Vec3{0, 0, 0}));
    engine::GameObject* eye = engine.CreateObject("camera");
    eye->AddComponent<engine::Camera>();
    eye->transform().localPosition = {100, 50, -10};
    // 20 right of and 30 below the middle of the screen, with y pointing up. At one unit per
    // pixel, that is (120, 20) from a camera at (100, 50). The camera's z is not carried over.
    engine.inputFeed.SetPointer({640 + 20, 360 - 30});
    Frames(1);
    EXPECT_EQ(Helpers::GetGroundMousePosition(), (engine::Vec3{120, 20, 0}));
}

TEST_F(HelpersEngineTest, CreateFromResources) {
    engine::GameObject* parent = engine.CreateObject("parent");
    parent->transform().localPosition = {1, 2, 0};

    engine::GameObject* loose = Helpers::Create("Marker");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->transform().parent(), nullptr);

    engine::GameObject* child = Helpers::Create("Marker", &parent->transform());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    // Parenting keeps the world position. Had (5, 5) been taken as local, the child of a parent at
    // (1, 2) would stand at (6, 7).
    EXPECT_EQ(child->transform().position(), (engine::Vec3{5, 5, 0}));

    Marker* marker = Helpers::CreateInstance<Marker>("Marker", &parent->transform());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform().parent(), &parent->transform());

    engine::Template made = [](engine::Engine& e) {
        auto* object = e.CreateObject("made");
        object->AddComponent<Marker>();
        return object;
    };
    // A template can be passed directly as well, without being registered under a name.
    Marker* fromTemplate = Helpers::CreateInstance<Marker>(made);
    ASSERT_NE(fromTemplate, nullptr);
    EXPECT_EQ(fromTemplate->gameObject().name, "made");
    // The template exists but its object has no camera, so a missing component gives null just
    // like an unknown name.
    EXPECT_EQ(Helpers::CreateInstance<engine::Camera>("Marker"), nullptr);
}

TEST_F(HelpersEngineTest, UnknownResourcesLogAndGiveNone) {
    EXPECT_EQ(Helpers::Create("Nope"), nullptr);
    EXPECT_EQ(Helpers::CreateInstance<Marker>("Nope"), nullptr);
    EXPECT_EQ(Helpers::GetSprite("nope"), nullptr);
    EXPECT_TRUE(Logged("Unknown template \"Nope\""));
    EXPECT_TRUE(Logged("Unknown sprite \"nope\""));

    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "star";
    engine.resources.RegisterSprite(sprite);
    // The same shared sprite comes back, not a copy, as the pointers are compared.
    EXPECT_EQ(Helpers::GetSprite("star"), sprite);
}

TEST_F(HelpersEngineTest, ShakeSettlesRunningTweensAndShakesOnRealTime) {
    engine::Transform& t = engine.CreateObject("shaken")->transform();
    // Linear, 100 units in 2 seconds, so the first second ends at x = 50, the spot the shake must
    // settle on.
    engine::DOMove(t, {100, 0, 0}, 2)->SetEase(engine::Ease::Linear);
    Frames(1);
    // Game time stops before the shake starts, so any movement after this has to come from real
    // time.
    Helpers::TimeScaleZero();
    Helpers::ShakeTransform(t);
    // The move was jumped to its first second and left there.
    EXPECT_NEAR(t.position().x, 50, 1e-3f);

    bool moved = false;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        // Measured from the resting spot, so the limit below says that the shake stays within 2
        // units; the small extra allows for rounding.
        const engine::Vec3 offset = t.position() - engine::Vec3{50, 0, 0};
        EXPECT_LE(offset.Length(), 2.0f + 1e-3f);
        // Remembers whether some frame showed a clear offset, since a shake may pass through its
        // centre in any single one.
        moved = moved || offset.Length() > 0.1f;
    }
    EXPECT_TRUE(moved) << "the shake must run while game time stands still";
    Frames(10);
    // After 22 frames in all the shake is over and has put the object back where it began.
    ExpectNear(t.position(), {50, 0, 0});

    Helpers::TimeScaleOne();
    // With game time running again, a move that had merely been paused would carry on towards 100.
    // Staying at 50 shows that it is gone.
    Frames(60);
    ExpectNear(t.position(), {50, 0, 0});
}

}  // namespace
