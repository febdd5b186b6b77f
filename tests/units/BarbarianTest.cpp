/*
 * Pins down where a Barbarian may go, where it may aim and which cells its swing strikes. Some
 * tests compare the lists it returns, where the order of the points counts too. Others click
 * through a whole action: select, pick a destination or the unit's own cell, then aim, which
 * strikes at once unless an ally stands in the swing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "DarkUnitsFixture.h"
#include "units/Barbarian.h"

namespace {

class BarbarianTest : public DarkUnitsFixture {};

// Steps are listed counterclockwise from East, then the leaps East, North, West and South, then
// the unit's own cell. Coordinates wrap at 8: from (0, 0) the leap West reaches 0 - 2, which is
// column 6.
TEST_F(BarbarianTest, WalksAndLeapsAcrossTheEdgesOntoEmptyCellsAndMayStay) {
    // The fixture's captain holds (7, 7), which no walk may enter.
    const std::vector<std::pair<BoardPoint, Points>> cases = {
        {{3, 3},
         {{4, 3},
          {4, 4},
          {3, 4},
          {2, 4},
          {2, 3},
          {2, 2},
          {3, 2},
          {4, 2},  // steps
          {5, 3},
          {3, 5},
          {1, 3},
          {3, 1},  // leaps
          {3, 3}}},
        {{0, 0},
         {{1, 0},
          {1, 1},
          {0, 1},
          {7, 1},
          {7, 0},
          {0, 7},
          {1, 7},  // SW would be (7, 7)
          {2, 0},
          {0, 2},
          {6, 0},
          {0, 6},
          {0, 0}}},
        {{6, 7},
         {{7, 0},
          {6, 0},
          {5, 0},
          {5, 7},
          {5, 6},
          {6, 6},
          {7, 6},  // E would be (7, 7)
          {0, 7},
          {6, 1},
          {4, 7},
          {6, 5},
          {6, 7}}},
    };
    for (const auto& [at, expected] : cases) {
        SCOPED_TRACE(at.ToString());
        auto* barbarian = Place<Barbarian>(at);
        EXPECT_EQ(barbarian->GetMoves(), expected);
        Remove(barbarian);
    }
}

TEST_F(BarbarianTest, LeapsOverAnOccupiedCellButNotOntoOne) {
    auto* barbarian = Place<Barbarian>({0, 3});
    Put(ActorType::Orc, {7, 3});  // one step West, across the edge
    Put(ActorType::Orc, {0, 5});  // two steps North

    const Points moves = barbarian->GetMoves();
    auto has = [&](BoardPoint p) {
        return std::find(moves.begin(), moves.end(), p) != moves.end();
    };
    EXPECT_FALSE(has({7, 3}));
    EXPECT_TRUE(has({6, 3}));
    EXPECT_FALSE(has({0, 5}));
    EXPECT_TRUE(has({0, 4}));
    // Thirteen moves less the two occupied cells: the Orc at (7, 3) costs its own cell but not the
    // leap beyond it.
    EXPECT_EQ(moves.size(), 11u);
}

TEST_F(BarbarianTest, WalkingOffTheLeftEdgeLandsOnTheRightAndAimsWithoutWrapping) {
    auto* barbarian = Place<Barbarian>({0, 3});
    Put(ActorType::Orc, {7, 3});  // leapt over, across the edge

    Click({0, 3});
    Click({6, 3});

    EXPECT_EQ(ActorAt({6, 3}), barbarian);
    EXPECT_EQ(KindAt({0, 3}), ActorType::None);
    EXPECT_TRUE(barbarian->exhausted);
    EXPECT_EQ(Sounds(), (Names{"click", "step"}));
    // Arriving opens the attack state without a further click, and occupied cells such as the
    // Orc's (7, 3) are offered as aims.
    ASSERT_TRUE(board()->attackState);
    EXPECT_EQ(board()->attackPoints,
              (Points{{7, 3}, {7, 4}, {6, 4}, {5, 4}, {5, 3}, {5, 2}, {6, 2}, {7, 2}}));
    Remove(barbarian);

    auto* edge = Place<Barbarian>({7, 3});
    // A walk would wrap to column 0 from here, but an aim does not, so three of the eight
    // neighbours fall away.
    EXPECT_EQ(edge->GetPointsToAttack(), (Points{{7, 4}, {6, 4}, {6, 3}, {6, 2}, {7, 2}}));
    EXPECT_FALSE(edge->IsPurple());
}

TEST_F(BarbarianTest, SweepsTheFourStraightOrTheFourDiagonalCellsStoppingAtTheEdges) {
    struct Case {
        BoardPoint at;
        // The aim just picks straight or diagonal: (4, 3) and (3, 2) from (3, 3) give the same
        // list. From (0, 4), aiming at (1, 5) means the diagonals, and the two at x = -1 are
        // dropped.
        BoardPoint target;
        Points damaged;
    };
    const std::vector<Case> cases = {
        {{3, 3}, {4, 3}, {{4, 3}, {3, 4}, {2, 3}, {3, 2}}},
        {{3, 3}, {3, 2}, {{4, 3}, {3, 4}, {2, 3}, {3, 2}}},
        {{3, 3}, {2, 4}, {{4, 4}, {2, 4}, {2, 2}, {4, 2}}},
        {{0, 0}, {0, 1}, {{1, 0}, {0, 1}}},
        {{0, 0}, {1, 1}, {{1, 1}}},
        {{0, 4}, {1, 5}, {{1, 5}, {1, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.ToString() + " aiming at " + c.target.ToString());
        auto* barbarian = Place<Barbarian>(c.at);
        EXPECT_EQ(barbarian->GetPointsToDamage(c.target), c.damaged);
        Remove(barbarian);
    }
}

TEST_F(BarbarianTest, ADiagonalSwingKillsTheDiagonalNeighboursOnly) {
    auto* barbarian = Place<Barbarian>({3, 3});
    for (BoardPoint p : Points{{4, 4}, {2, 4}, {2, 2}, {4, 2}, {4, 3}, {3, 4}})
        Put(ActorType::Orc, p);
    Cell({4, 2})->actor->SetShielded(true);

    Act({3, 3}, {3, 3}, {2, 4});

    for (BoardPoint p : Points{{4, 4}, {2, 4}, {2, 2}})
        EXPECT_EQ(KindAt(p), ActorType::None) << p;
    for (BoardPoint p : Points{{4, 2}, {4, 3}, {3, 4}})
        EXPECT_EQ(KindAt(p), ActorType::Orc) << p;
    EXPECT_EQ(EnemiesKilled(), 3);
    // No "step" is heard, as the unit stayed on its own cell.
    EXPECT_EQ(Sounds(), (Names{"click", "bolas"}));
    // The struck cells include the shielded Orc's, so this is 4 where the kill count is 3.
    EXPECT_EQ(barbarian->cellsToAttack.size(), 4u);
    EXPECT_TRUE(barbarian->exhausted);
    EXPECT_FALSE(board()->attackState);
}

TEST_F(BarbarianTest, ASwingThatWouldHitAnAllyAsksFirst) {
    Place<Barbarian>({3, 3});
    // The ally is not on the aimed cell; standing in the straight sweep is enough to raise the
    // question.
    Actor* ally = Put(ActorType::Warrior, {3, 2});
    Put(ActorType::Orc, {4, 3});

    Act({3, 3}, {3, 3}, {4, 3});
    EXPECT_EQ(PopupText(), "This attack strikes at an ally! Continue?");
    EXPECT_EQ(KindAt({4, 3}), ActorType::Orc);

    AnswerYes();
    EXPECT_TRUE(ally->dying);
    EXPECT_EQ(KindAt({4, 3}), ActorType::None);
}

}  // namespace
