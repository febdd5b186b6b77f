/*
 * Plays a Ghost on small hand-laid boards and checks how it hunts: it picks a player unit, keeps
 * it as its adversary and goes up to two steps along the shortest path towards it. A test either
 * lets AutoMove choose the prey or sets adversary by hand to force a certain path. The adversary
 * reference outlives the unit's death and empties once its object is gone, so the tests about a
 * fallen prey depend on how much game time has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DarkEnemyFixture.h"
#include "units/Ghost.h"

namespace {

// The reserve Warrior at (7, 5) stays farther from each Ghost than the units it hunts.
class GhostTest : public DarkEnemyFixture {
  protected:
    Ghost* PutGhost(BoardPoint p) { return Put<Ghost>(ActorType::Ghost, p); }
};

TEST_F(GhostTest, IsHalfMagenta) {
    Ghost* ghost = PutGhost({3, 3});
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->spriteColor, (engine::Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(ghost->actorSpriteName, "ghost");
    // The prey is not chosen at creation; AutoMove looks for one when it has none.
    EXPECT_FALSE(ghost->adversary);
}

TEST_F(GhostTest, ThreatensWhatItCouldWalkToInTwoSteps) {
    // Walled in on three sides, it reaches only down its free column.
    Ghost* ghost = PutGhost({0, 3});
    Put(ActorType::Orc, {1, 3});
    Put(ActorType::Orc, {0, 4});
    Points threat = ghost->GetEnemyAttacks();
    // front() and the sort from the second element both need at least one entry.
    ASSERT_FALSE(threat.empty());
    EXPECT_EQ(threat.front(), (BoardPoint{0, 3}));
    // Past its own cell the order is the search's.
    std::sort(threat.begin() + 1, threat.end(),
              [](BoardPoint a, BoardPoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // The first step can only go to (0, 2), the second to (0, 1) or (1, 2). Nothing in column 7
    // appears, because a Ghost does not walk across the edge.
    EXPECT_EQ(threat, (Points{{0, 3}, {0, 1}, {0, 2}, {1, 2}}));
}

// Prey three steps away is only approached: from (2, 2) towards (5, 2) the Ghost stops on (4, 2).
// Prey one step away ends the path early, so the Ghost does not overshoot it.
TEST_F(GhostTest, LandsTwoStepsAlongItsPath) {
    struct Case {
        BoardPoint prey;
        BoardPoint lands;
        bool kills;
    };
    // From (2, 2) along row 2.
    const std::vector<Case> cases = {
        {{5, 2}, {4, 2}, false},
        {{4, 2}, {4, 2}, true},
        {{3, 2}, {3, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prey.ToString());
        Ghost* ghost = PutGhost({2, 2});
        Actor* prey = Put(ActorType::Warrior, c.prey);
        // Sounds pile up over the cases, so each case compares with its own starting count.
        const size_t soundsBefore = Sounds().size();

        ghost->AutoMove();

        EXPECT_EQ(ActorAt(c.lands), ghost);
        EXPECT_EQ(prey->dying, c.kills);
        EXPECT_EQ(ghost->adversary.get(), prey);
        EXPECT_EQ(Sounds().size() - soundsBefore, c.kills ? 1u : 0u);
        if (c.kills) {
            EXPECT_EQ(Sounds().back(), "ghost");
        }
        Remove(ghost);
        // A killed Warrior has already lost its cell to the Ghost; only a survivor must be cleared
        // before the next case.
        if (!prey->dying) Remove(prey);
    }
}

TEST_F(GhostTest, JumpsOverAPlayerUnitOnItsPath) {
    Ghost* ghost = PutGhost({2, 2});
    Actor* nearer = Put(ActorType::Warrior, {3, 2});
    Actor* target = Put(ActorType::Warrior, {4, 2});
    // Set by hand, since the search would take the Warrior on (3, 2), one step away instead of
    // two.
    ghost->adversary = target;

    ghost->AutoMove();

    EXPECT_EQ(ActorAt({4, 2}), ghost);
    EXPECT_TRUE(target->dying);
    EXPECT_FALSE(nearer->dying);
    EXPECT_EQ(ActorAt({3, 2}), nearer);
}

// The distances are 3, 2 and 2, in the order the Warriors are placed. The one on (6, 3) comes
// first but is farther, so order counts only between equals.
TEST_F(GhostTest, ChoosesTheNearestUnitTheEarlierOnATie) {
    Ghost* ghost = PutGhost({3, 3});
    Put(ActorType::Warrior, {6, 3});
    Actor* first = Put(ActorType::Warrior, {3, 5});
    Actor* tied = Put(ActorType::Warrior, {1, 3});
    EXPECT_EQ(ghost->FindAdversary(), first);
    Remove(first);
    EXPECT_EQ(ghost->FindAdversary(), tied);
}

TEST_F(GhostTest, KeepsItsAdversaryWhenAnotherUnitComesNearer) {
    Ghost* ghost = PutGhost({0, 0});
    Actor* first = Put(ActorType::Warrior, {0, 6});
    ghost->AutoMove();
    ASSERT_EQ(ActorAt({0, 2}), ghost);

    // One step from the Ghost, while its adversary is still four steps away.
    Actor* nearer = Put(ActorType::Warrior, {1, 2});
    ghost->AutoMove();

    EXPECT_EQ(ghost->adversary.get(), first);
    EXPECT_EQ(ActorAt({0, 4}), ghost);
    EXPECT_FALSE(nearer->dying);
}

TEST_F(GhostTest, ChoosesAgainOnceItsAdversaryIsGone) {
    Ghost* ghost = PutGhost({0, 0});
    Actor* first = Put(ActorType::Warrior, {0, 6});
    // Seven steps from the start against six for the first Warrior, so the first is chosen.
    Actor* second = Put(ActorType::Warrior, {4, 3});
    ghost->AutoMove();
    ASSERT_EQ(ghost->adversary.get(), first);

    first->Kill();
    // Enough for the death to be handled, but too short for the object to disappear. From (0, 2)
    // the second Warrior is now nearer, at five steps against four to the old cell plus none to
    // spare for a new choice.
    Frames(2);
    // Its object stays for the flight away; until then the Ghost still makes for its cell.
    ghost->AutoMove();
    EXPECT_EQ(ghost->adversary.get(), first);
    EXPECT_EQ(ActorAt({0, 4}), ghost);

    // The flight takes a second of game time, slowed down after a unit's death.
    Seconds(5);
    ASSERT_FALSE(ghost->adversary);
    ghost->AutoMove();
    EXPECT_EQ(ghost->adversary.get(), second);
}

// Seven steps up column 2, two across row 7 and seven down column 4 make 16 steps, so 17 cells
// with the start. No other way is as short, which is why single positions on the path can be
// checked.
TEST_F(GhostTest, GoesAroundEnemiesOnTheShortestWay) {
    // A wall of Orcs across column 3 with one gap at the top: the way runs up and over.
    Ghost* ghost = PutGhost({2, 0});
    for (int y = 0; y <= 6; ++y)
        Put(ActorType::Orc, {3, y});
    Actor* prey = Put(ActorType::Warrior, {4, 0});
    ghost->adversary = prey;

    const Points path = ghost->PathToAdversary();
    ASSERT_EQ(path.size(), 17u);
    EXPECT_EQ(path.front(), (BoardPoint{2, 0}));
    EXPECT_EQ(path[8], (BoardPoint{3, 7}));
    EXPECT_EQ(path.back(), (BoardPoint{4, 0}));
    for (size_t i = 1; i < path.size(); ++i)
        EXPECT_FALSE(Cell(path[i])->hasEnemyUnit()) << path[i];

    ghost->AutoMove();
    EXPECT_EQ(ActorAt({2, 2}), ghost);
}

// The adversary is chosen without asking whether a path to it exists; the failure shows only when
// the path is sought.
TEST_F(GhostTest, WalledOffByEnemiesItFindsNoMove) {
    Ghost* ghost = PutGhost({0, 0});
    Put(ActorType::Orc, {1, 0});
    Put(ActorType::Orc, {0, 1});
    Actor* prey = Put(ActorType::Warrior, {5, 5});
    logged.clear();

    ghost->AutoMove();

    EXPECT_EQ(ghost->adversary.get(), prey);
    EXPECT_EQ(ActorAt({0, 0}), ghost);
    EXPECT_TRUE(Logged("ghost found no move"));
}

TEST_F(GhostTest, WithNoPlayerUnitItFindsNoMove) {
    // The reserve Warrior is a player unit too and would be hunted from across the board.
    Remove(reserve);
    Ghost* ghost = PutGhost({3, 3});
    logged.clear();
    ghost->AutoMove();
    EXPECT_FALSE(ghost->adversary);
    EXPECT_EQ(ActorAt({3, 3}), ghost);
    EXPECT_TRUE(Logged("ghost found no move"));
}

TEST_F(GhostTest, NeverStrikesAnEnemyStandingOnItsFallenAdversarysCell) {
    Ghost* ghost = PutGhost({0, 0});
    Actor* prey = Put(ActorType::Warrior, {2, 0});
    ghost->adversary = prey;
    Actor* orc = Put(ActorType::Orc, {3, 0});
    orc->Move(BoardPoint{2, 0});  // kills the Warrior; its object lingers a second
    ASSERT_TRUE(prey->dying);
    // The reference must still be set here, or AutoMove would pick another unit and the case would
    // go untested.
    ASSERT_TRUE(ghost->adversary);
    logged.clear();

    ghost->AutoMove();

    // The fallen Warrior's cell is just two steps away, but an enemy on it blocks the path even as
    // its last cell.
    EXPECT_EQ(ActorAt({0, 0}), ghost);
    EXPECT_EQ(ActorAt({2, 0}), orc);
    EXPECT_FALSE(orc->dying);
    EXPECT_TRUE(Logged("ghost found no move"));
}

}  // namespace
