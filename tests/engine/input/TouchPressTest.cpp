/*
 * Plays finger events with made-up times into a TouchPress and checks the mouse-like button
 * changes it reports. A finger that goes down reports nothing until its gesture is decided: a
 * short touch becomes a primary click, a move beyond a small distance holds the primary button,
 * and a long hold holds the secondary one. Changes collect in order until TakeChanges hands them
 * over and empties the list.
 */
#include "engine/input/TouchPress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Change = engine::TouchPress::Change;

// One call on the TouchPress. A Tick passes on only its time, so its rows leave finger and
// position at zero.
struct Step {
    enum Kind { Down, Move, Up, Tick } kind;
    std::int64_t finger;
    engine::Vec2 at;
    double time;
};

struct Case {
    std::string name;
    std::vector<Step> steps;
    std::vector<Change> changes;
    bool stillDown;  // whether a finger is still the pointer at the end
};

// A change is a button number, 0 for primary and 1 for secondary, and whether it went down.
const Change kPrimaryDown{0, true}, kPrimaryUp{0, false};
const Change kSecondaryDown{1, true}, kSecondaryUp{1, false};

// The rows bracket the limits. Rolling by (10, 8), about 13 in all, is still a tap, while 30
// sideways is a drag. Lifting at 0.49 is a tap, but a Tick at 0.5 makes a long press. Once
// decided, a gesture keeps its kind: a drag ignores later Ticks and a long press ignores later
// moves. The hold counts from the finger's own Down, so one from 5 to 5.3 is a tap.
TEST(TouchPressTest, GesturesGiveTheButtonChanges) {
    const std::vector<Case> cases = {
        {"tap",
         {{Step::Down, 1, {100, 100}, 0}, {Step::Up, 1, {100, 100}, 0.1}},
         {kPrimaryDown, kPrimaryUp},
         false},
        {"a tap that rolls a little is still a tap",
         {{Step::Down, 1, {100, 100}, 0},
          {Step::Move, 1, {110, 108}, 0.2},
          {Step::Up, 1, {110, 108}, 0.3}},
         {kPrimaryDown, kPrimaryUp},
         false},
        {"lifted just before the hold, it is still a tap",
         {{Step::Down, 1, {100, 100}, 0}, {Step::Up, 1, {100, 100}, 0.49}},
         {kPrimaryDown, kPrimaryUp},
         false},
        {"long press holds the secondary button while down",
         {{Step::Down, 1, {100, 100}, 0},
          {Step::Tick, 0, {}, 0.3},
          {Step::Tick, 0, {}, 0.5},
          {Step::Tick, 0, {}, 2}},
         {kSecondaryDown},
         true},
        {"release during a long press lets go of the secondary without a click",
         {{Step::Down, 1, {100, 100}, 0},
          {Step::Tick, 0, {}, 0.6},
          {Step::Move, 1, {300, 300}, 0.8},
          {Step::Up, 1, {300, 300}, 1}},
         {kSecondaryDown, kSecondaryUp},
         false},
        {"a hold that only shows at the lift is still a long press",
         {{Step::Down, 1, {100, 100}, 0}, {Step::Up, 1, {100, 100}, 0.7}},
         {kSecondaryDown, kSecondaryUp},
         false},
        {"drag holds the primary button and never becomes a long press",
         {{Step::Down, 1, {100, 100}, 0},
          {Step::Move, 1, {130, 100}, 0.1},
          {Step::Tick, 0, {}, 1},
          {Step::Move, 1, {300, 100}, 1.2}},
         {kPrimaryDown},
         true},
        {"drag ends at the lift",
         {{Step::Down, 1, {100, 100}, 0},
          {Step::Move, 1, {100, 140}, 0.1},
          {Step::Up, 1, {100, 200}, 0.2}},
         {kPrimaryDown, kPrimaryUp},
         false},
        {"a second finger is ignored while the first is down",
         {{Step::Down, 1, {100, 100}, 0},
          {Step::Down, 2, {500, 500}, 0.1},
          {Step::Move, 2, {600, 600}, 0.2},
          {Step::Up, 2, {600, 600}, 0.3},
          {Step::Up, 1, {100, 100}, 0.4}},
         {kPrimaryDown, kPrimaryUp},
         false},
        {"the second finger lifting does not end the first one's long press",
         {{Step::Down, 1, {100, 100}, 0},
          {Step::Down, 2, {500, 500}, 0.1},
          {Step::Tick, 0, {}, 0.6},
          {Step::Up, 2, {500, 500}, 0.7}},
         {kSecondaryDown},
         true},
        {"after the first lifts, another finger starts afresh",
         {{Step::Down, 1, {100, 100}, 0},
          {Step::Up, 1, {100, 100}, 0.1},
          {Step::Down, 2, {500, 500}, 5},
          {Step::Tick, 0, {}, 5.2},
          {Step::Up, 2, {500, 500}, 5.3}},
         {kPrimaryDown, kPrimaryUp, kPrimaryDown, kPrimaryUp},
         false},
        {"a finger never put down changes nothing",
         {{Step::Move, 3, {10, 10}, 0}, {Step::Up, 3, {10, 10}, 1}, {Step::Tick, 0, {}, 2}},
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::TouchPress touch;
        for (const Step& s : c.steps) {
            switch (s.kind) {
                case Step::Down:
                    touch.Down(s.finger, s.at, s.time);
                    break;
                case Step::Move:
                    touch.Move(s.finger, s.at, s.time);
                    break;
                case Step::Up:
                    touch.Up(s.finger, s.at, s.time);
                    break;
                case Step::Tick:
                    touch.Tick(s.time);
                    break;
            }
        }
        // Taken once after all steps, so the list has to match in order and length, and an extra
        // change fails as surely as an absent one.
        EXPECT_EQ(touch.TakeChanges(), c.changes);
        // Only fingers 1 and 2 ever go down in the table, so asking about these two covers it.
        EXPECT_EQ(touch.Tracks(1) || touch.Tracks(2), c.stillDown);
        EXPECT_TRUE(touch.TakeChanges().empty());
    }
}

// Cancels from each state a finger can be in. While it is still waiting nothing was reported, so
// nothing is let go; a drag or long press gets just the matching up.
TEST(TouchPressTest, CancelLetsGoOfWhatIsHeldWithoutAClick) {
    const std::vector<std::pair<std::string, std::vector<Change>>> cases = {
        {"waiting", {}},
        {"dragging", {kPrimaryDown, kPrimaryUp}},
        {"long press", {kSecondaryDown, kSecondaryUp}}};
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        engine::TouchPress touch;
        touch.Down(1, {0, 0}, 0);
        if (name == "dragging") touch.Move(1, {50, 0}, 0.1);
        if (name == "long press") touch.Tick(1);
        touch.Cancel();
        // The lift after the cancel must add nothing. Were finger 1 still tracked, a lift at 1.1
        // after a Down at 0 would count as a long press in the waiting row.
        touch.Up(1, {0, 0}, 1.1);
        EXPECT_EQ(touch.TakeChanges(), expected);
        EXPECT_FALSE(touch.Tracks(1));
    }
}

}  // namespace
