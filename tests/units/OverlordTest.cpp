/*
 * Checks the Overlord's two kinds of turn. If a player unit is beside it, it strikes and promotes
 * nobody; otherwise it moves to the neighbouring cell that touches the most allies and makes one
 * of them a captain. An attack also stores the cell it came from in lastPoint, which a later move
 * must avoid, so some tests run AutoMove twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DarkEnemyFixture.h"
#include "support/Helpers.h"
#include "units/Overlord.h"

namespace {

class OverlordTest : public DarkEnemyFixture {
  protected:
    Overlord* PutOverlord(BoardPoint p) { return Put<Overlord>(ActorType::Overlord, p); }
};

TEST_F(OverlordTest, LooksLikeItself) {
    Overlord* overlord = PutOverlord({3, 3});
    ASSERT_NE(overlord, nullptr);
    EXPECT_EQ(overlord->spriteColor, Helpers::Color255(159, 63, 63, 255));
    EXPECT_EQ(overlord->actorSpriteName, "overlord-helm");
    // A point off the board matches no cell, so nothing is barred before the first attack.
    EXPECT_EQ(overlord->lastPoint, (BoardPoint{-1, -1}));
}

// The edges do not wrap: the corner (0, 0) has three cells. The Orc stays on the board through all
// the cases but touches only the first.
TEST_F(OverlordTest, ThreatensItsEightNeighboursThatHoldNoEnemy) {
    const std::vector<std::pair<BoardPoint, Points>> cases = {
        {{3, 3}, {{4, 3}, {3, 4}, {2, 4}, {2, 3}, {2, 2}, {3, 2}, {4, 2}}},  // Orc at (4, 4)
        {{0, 0}, {{1, 0}, {1, 1}, {0, 1}}},
        {{0, 7}, {{1, 7}, {0, 6}, {1, 6}}},  // East, then South, then SouthEast
    };
    Put(ActorType::Orc, {4, 4});
    for (const auto& [at, expected] : cases) {
        SCOPED_TRACE(at.ToString());
        Overlord* overlord = PutOverlord(at);
        EXPECT_EQ(overlord->GetEnemyAttacks(), expected);
        Remove(overlord);
    }
}

// Going round from East, North is third and SouthEast last, so the Warrior on (3, 4) is struck.
TEST_F(OverlordTest, AttacksTheFirstUnitCounterClockwiseFromEastAndPromotesNobody) {
    Overlord* overlord = PutOverlord({3, 3});
    Actor* north = Put(ActorType::Warrior, {3, 4});
    Actor* southEast = Put(ActorType::Warrior, {4, 2});
    // It touches the cell where the Overlord lands, so only the attack itself keeps it from being
    // promoted.
    Actor* ally = Put(ActorType::Ninja, {2, 4});

    overlord->AutoMove();

    EXPECT_EQ(ActorAt({3, 4}), overlord);
    EXPECT_TRUE(north->dying);
    EXPECT_FALSE(southEast->dying);
    EXPECT_EQ(overlord->lastPoint, (BoardPoint{3, 3}));
    EXPECT_FALSE(ally->isCaptain);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"dwarf"}));
}

// Promotion looks round the new cell: from (1, 0) both Ninjas are two rows away and out of touch.
TEST_F(OverlordTest, DefensiveMovePromotesOneOfTwoNeighboursAtRandom) {
    // The free cells (2, 1) and (1, 1) both touch both Ninjas; the earlier one wins.
    Overlord* overlord = PutOverlord({1, 0});
    Actor* a = Put(ActorType::Ninja, {1, 2});
    Actor* b = Put(ActorType::Ninja, {2, 2});

    overlord->AutoMove();

    EXPECT_EQ(ActorAt({2, 1}), overlord);
    EXPECT_NE(a->isCaptain, b->isCaptain);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"promote"}));
}

// If both picks are equally likely, twenty equal results in a row happen about once in 524,000
// runs, so the test needs no seed.
TEST_F(OverlordTest, EitherNeighbourCanBePromoted) {
    int first = 0;
    for (int round = 0; round < 20; ++round) {
        Overlord* overlord = PutOverlord({1, 0});
        Actor* a = Put(ActorType::Ninja, {1, 2});
        Actor* b = Put(ActorType::Ninja, {2, 2});
        overlord->AutoMove();
        ASSERT_NE(a->isCaptain, b->isCaptain);
        // The flag counts as 0 or 1, so this adds up the rounds in which the first Ninja was
        // promoted.
        first += a->isCaptain;
        // New units are needed each round because a promoted Ninja would no longer be a candidate.
        // The cast gives the list a single element type.
        for (Actor* x : {static_cast<Actor*>(overlord), a, b})
            Remove(x);
    }
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 20);
}

TEST_F(OverlordTest, PromotesNoCaptainBoxOrBarracks) {
    Overlord* overlord = PutOverlord({1, 0});
    Actor* captainNinja = Put(ActorType::Ninja, {0, 2});
    captainNinja->SetCaptain(false);
    Put(ActorType::Box, {1, 2});
    Put(ActorType::Barracks, {2, 2});

    overlord->AutoMove();

    // (1, 1) touches all three candidates, so the silence is not for want of neighbours.
    ASSERT_EQ(ActorAt({1, 1}), overlord);
    EXPECT_TRUE(Sounds().empty());
    for (const auto& ref : board()->units) {
        // These two are captains already; nobody else may have become one.
        if (ref.get() != captainNinja && ref.get() != captain) {
            EXPECT_FALSE(ref->isCaptain);
        }
    }
}

TEST_F(OverlordTest, MovesWhereMostAlliesStandNotCountingDwarves) {
    // (4, 4) would touch three Dwarves, (2, 2) touches two Ninjas.
    Overlord* overlord = PutOverlord({3, 3});
    for (BoardPoint p : {BoardPoint{5, 5}, BoardPoint{5, 4}, BoardPoint{5, 3}}) {
        Put(ActorType::Dwarf, p);
    }
    // (2, 2) is the only reachable cell that touches both Ninjas. If Dwarves counted, (4, 4) would
    // win by three to two.
    Put(ActorType::Ninja, {1, 1});
    Put(ActorType::Ninja, {1, 2});

    overlord->AutoMove();

    EXPECT_EQ(ActorAt({2, 2}), overlord);
}

// All cells tie at zero, so East wins. The Overlord does not go after the Warrior, since (4, 4)
// would have brought it closer.
TEST_F(OverlordTest, WithNoAllyAroundItTakesItsFirstFreeCell) {
    Overlord* overlord = PutOverlord({3, 3});
    Put(ActorType::Warrior, {5, 5});  // out of reach
    overlord->AutoMove();
    EXPECT_EQ(ActorAt({4, 3}), overlord);
}

// The strike from (3, 3) stores that cell. On the second turn (3, 3) would touch two Ninjas and
// (3, 4) and (3, 2) one each, so with it barred the earlier of the equal cells, (3, 4), is taken.
TEST_F(OverlordTest, NeverStepsBackOntoTheCellItLastAttackedFrom) {
    Overlord* overlord = PutOverlord({3, 3});
    Put(ActorType::Warrior, {4, 3});
    overlord->AutoMove();
    ASSERT_EQ(ActorAt({4, 3}), overlord);

    // Of its free neighbours (3, 4), (3, 3) and (3, 2), the middle one touches most Ninjas.
    Put(ActorType::Ninja, {5, 4});
    Put(ActorType::Ninja, {5, 3});
    Put(ActorType::Ninja, {5, 2});
    Put(ActorType::Ninja, {4, 4});
    Put(ActorType::Ninja, {4, 2});
    overlord->AutoMove();

    EXPECT_EQ(ActorAt({3, 4}), overlord);
}

// Three Ninjas are in touch from the start, but without a move there is no promotion. Being stuck
// is also not logged.
TEST_F(OverlordTest, BoxedInByAlliesItStaysAndPromotesNobody) {
    Overlord* overlord = PutOverlord({0, 0});
    for (BoardPoint p : {BoardPoint{1, 0}, BoardPoint{1, 1}, BoardPoint{0, 1}}) {
        Put(ActorType::Ninja, p);
    }
    logged.clear();

    overlord->AutoMove();

    EXPECT_EQ(ActorAt({0, 0}), overlord);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(logged.empty());
    for (const auto& ref : board()->units) {
        if (ref.get() != captain) {
            EXPECT_FALSE(ref->isCaptain);
        }
    }
}

}  // namespace
