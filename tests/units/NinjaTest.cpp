/*
 * Checks a Ninja's one-step moves among its four straight neighbours, which wrap round all edges
 * of the board. GetEnemyAttacks lists those cells in the order East, North, West, South, and
 * AutoMove strikes the first player unit in that order or else steps to a free cell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DarkEnemyFixture.h"
#include "support/Helpers.h"
#include "units/Ninja.h"

namespace {

class NinjaTest : public DarkEnemyFixture {};

TEST_F(NinjaTest, IsTheCultistOfTheDarkWorld) {
    Enemy* ninja = PutEnemy(ActorType::Ninja, {3, 3});
    // PutEnemy returns the base type, so the cast proves that a real Ninja was made.
    ASSERT_NE(dynamic_cast<Ninja*>(ninja), nullptr);
    EXPECT_TRUE(ninja->isEnemy);
    EXPECT_TRUE(ninja->isUnit);
    EXPECT_EQ(ninja->spriteColor, Helpers::Color255(90, 135, 135, 255));
    EXPECT_EQ(ninja->actorSpriteName, "cloak-dagger");
}

// From (0, 0), West becomes (7, 0) and South becomes (0, 7), so even a corner gives four cells.
TEST_F(NinjaTest, ThreatensItsFourNeighboursWrappedAroundTheEdges) {
    const std::vector<std::pair<BoardPoint, Points>> cases = {
        {{3, 3}, {{4, 3}, {3, 4}, {2, 3}, {3, 2}}}, {{0, 0}, {{1, 0}, {0, 1}, {7, 0}, {0, 7}}},
        {{7, 6}, {{0, 6}, {7, 7}, {6, 6}, {7, 5}}}, {{0, 4}, {{1, 4}, {0, 5}, {7, 4}, {0, 3}}},
        {{5, 7}, {{6, 7}, {5, 0}, {4, 7}, {5, 6}}},
    };
    for (const auto& [at, expected] : cases) {
        SCOPED_TRACE(at.ToString());
        Enemy* ninja = PutEnemy(ActorType::Ninja, at);
        EXPECT_EQ(ninja->GetEnemyAttacks(), expected);
        Remove(ninja);
    }
}

// The threat list ignores who stands on a cell; the filter against other enemies belongs to the
// move.
TEST_F(NinjaTest, ShowsAnEnemyHeldNeighbourButNeverStepsThere) {
    Enemy* ninja = PutEnemy(ActorType::Ninja, {3, 3});
    for (BoardPoint wall : {BoardPoint{4, 3}, BoardPoint{3, 4}, BoardPoint{2, 3}}) {
        Put(ActorType::Orc, wall);
    }
    EXPECT_EQ(ninja->GetEnemyAttacks(), (Points{{4, 3}, {3, 4}, {2, 3}, {3, 2}}));

    ninja->AutoMove();

    EXPECT_EQ(ActorAt({3, 2}), ninja);
    EXPECT_EQ(CountOf(ActorType::Orc), 3);
    // A plain step is silent, unlike a strike.
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(NinjaTest, StrikesAcrossTheEdgeAtTheOppositeColumn) {
    Enemy* ninja = PutEnemy(ActorType::Ninja, {0, 2});
    Actor* warrior = Put(ActorType::Warrior, {7, 2});

    ninja->AutoMove();

    EXPECT_EQ(ActorAt({7, 2}), ninja);
    EXPECT_TRUE(warrior->dying);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"cultist"}));
}

// The southern Warrior is placed first, so the result shows that direction decides and not the
// order of creation.
TEST_F(NinjaTest, AttacksTheFirstPlayerUnitEastNorthWestSouth) {
    Enemy* ninja = PutEnemy(ActorType::Ninja, {3, 0});
    Actor* south = Put(ActorType::Warrior, {3, 7});  // across the bottom edge
    Actor* west = Put(ActorType::Warrior, {2, 0});

    ninja->AutoMove();

    EXPECT_EQ(ActorAt({2, 0}), ninja);
    EXPECT_TRUE(west->dying);
    EXPECT_FALSE(south->dying);
}

TEST_F(NinjaTest, WalksOffOneEdgeAndComesInAtTheOther) {
    // Only the wrapped cell below the bottom row is free.
    Enemy* ninja = PutEnemy(ActorType::Ninja, {4, 0});
    // These block East, North and West, leaving South, which is (4, 7).
    for (BoardPoint wall : {BoardPoint{5, 0}, BoardPoint{4, 1}, BoardPoint{3, 0}}) {
        Put(ActorType::Orc, wall);
    }

    ninja->AutoMove();

    EXPECT_EQ(ActorAt({4, 7}), ninja);
}

TEST_F(NinjaTest, BoxedInItStaysWithoutALogLine) {
    Enemy* ninja = PutEnemy(ActorType::Ninja, {0, 0});
    // Two of the four blockers stand across the edges; without them the Ninja would wrap out of
    // the corner.
    for (BoardPoint wall :
         {BoardPoint{1, 0}, BoardPoint{0, 1}, BoardPoint{7, 0}, BoardPoint{0, 7}}) {
        Put(ActorType::Orc, wall);
    }
    // Drops what the setup may have logged, so that only the move is checked.
    logged.clear();

    ninja->AutoMove();

    EXPECT_EQ(ActorAt({0, 0}), ninja);
    EXPECT_TRUE(logged.empty());
}

}  // namespace
