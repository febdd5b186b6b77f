/*
 * Checks a Beholder's beam and its drifting, first apart and then in the order the enemy phase
 * runs them. FireBeam strikes along the whole row and column at once and leaves the Beholder in
 * place, while AutoMove steps to a free neighbour without attacking. The last two tests run a full
 * phase to show that the shot comes before the move and does not depend on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DarkEnemyFixture.h"
#include "support/Helpers.h"
#include "units/Beholder.h"

namespace {

class BeholderTest : public DarkEnemyFixture {
  protected:
    Beholder* PutBeholder(BoardPoint p) { return Put<Beholder>(ActorType::Beholder, p); }
};

TEST_F(BeholderTest, LooksLikeItself) {
    Beholder* beholder = PutBeholder({3, 3});
    ASSERT_NE(beholder, nullptr);
    EXPECT_EQ(beholder->spriteColor, Helpers::Color255(158, 81, 18, 255));
    EXPECT_EQ(beholder->actorSpriteName, "behold");
}

// The lines run East, North, West, then South, each from the nearest cell outwards, and leave out
// the Beholder's own cell. On this board that makes 7 + 7 = 14 points from wherever it stands.
TEST_F(BeholderTest, ThreatensItsRowAndColumnNearToFarUnblocked) {
    const std::vector<std::pair<BoardPoint, Points>> cases = {
        {{5, 2},
         {{6, 2},
          {7, 2},
          {5, 3},
          {5, 4},
          {5, 5},
          {5, 6},
          {5, 7},
          {4, 2},
          {3, 2},
          {2, 2},
          {1, 2},
          {0, 2},
          {5, 1},
          {5, 0}}},
        {{0, 0},
         {{1, 0},
          {2, 0},
          {3, 0},
          {4, 0},
          {5, 0},
          {6, 0},
          {7, 0},
          {0, 1},
          {0, 2},
          {0, 3},
          {0, 4},
          {0, 5},
          {0, 6},
          {0, 7}}},
    };
    // Units and enemies in the lines block nothing.
    Put(ActorType::Orc, {6, 2});
    // Both pieces stand on lines from (5, 2): the expected list still holds the Orc's own cell and
    // (7, 2) behind it.
    Put(ActorType::Warrior, {5, 4});
    for (const auto& [at, expected] : cases) {
        SCOPED_TRACE(at.ToString());
        Beholder* beholder = PutBeholder(at);
        EXPECT_EQ(beholder->GetEnemyAttacks(), expected);
        Remove(beholder);
    }
}

TEST_F(BeholderTest, BeamKillsPlayerUnitsAndSparesOtherEnemies) {
    Beholder* beholder = PutBeholder({2, 2});
    Actor* orc = Put(ActorType::Orc, {4, 2});
    // In line behind the Orc, so its death shows that the beam passes through an enemy it spares.
    Actor* behind = Put(ActorType::Warrior, {6, 2});
    Actor* above = Put(ActorType::Warrior, {2, 5});
    Actor* aside = Put(ActorType::Warrior, {3, 3});

    beholder->FireBeam();

    EXPECT_TRUE(behind->dying);
    EXPECT_TRUE(above->dying);
    EXPECT_FALSE(orc->dying);
    EXPECT_FALSE(aside->dying);
    EXPECT_EQ(ActorAt({2, 2}), beholder);
    // One sound for the whole beam, although it killed two units.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"beholder"}));
}

TEST_F(BeholderTest, BeamSparesAShieldedUnitAndBlowsUpABox) {
    Beholder* beholder = PutBeholder({2, 2});
    Actor* shielded = Put(ActorType::Warrior, {5, 2});
    shielded->SetShielded(true);
    Put(ActorType::Box, {2, 6});
    // Off both lines of the beam, so nothing but the Box's blast can reach this Orc.
    Actor* nextToBox = Put(ActorType::Orc, {3, 6});

    beholder->FireBeam();

    EXPECT_FALSE(shielded->dying);
    EXPECT_EQ(CountOf(ActorType::Box), 0);
    EXPECT_TRUE(nextToBox->dying);  // the blast spares nobody
    EXPECT_EQ(SoundCount("explode"), 1);
}

TEST_F(BeholderTest, DriftsToARandomFreeNeighbour) {
    Beholder* beholder = PutBeholder({3, 3});
    Put(ActorType::Warrior, {4, 3});
    Put(ActorType::Orc, {3, 4});

    beholder->AutoMove();

    ASSERT_TRUE(beholder->cell);
    // The Warrior and the Orc block two of the four neighbours; the choice between the remaining
    // two is random, so either passes.
    EXPECT_TRUE(Contains({{3, 2}, {2, 3}}, beholder->cell->point)) << beholder->cell->point;
    // The neighbour it could have attacked is still there, along with the fixture's own Warrior at
    // (7, 5).
    EXPECT_EQ(CountOf(ActorType::Warrior), 2);
}

TEST_F(BeholderTest, InTheEnemyPhaseItFiresFirstEvenWithNowhereToGo) {
    Beholder* beholder = PutBeholder({0, 0});
    Put(ActorType::Barracks, {1, 0});
    // The two Barracks fill both neighbours of the corner, and the beam must cross this one to
    // reach the target at (0, 6).
    Put(ActorType::Barracks, {0, 1});
    // The phase outlasts the shot unit's flight, so only a Ref may look at it afterwards.
    engine::Ref<Actor> target(Put(ActorType::Warrior, {0, 6}));
    logged.clear();

    EnemyPhase();

    EXPECT_TRUE(!target || target->dying);
    EXPECT_EQ(board()->CellAt({0, 6})->actor, nullptr);
    EXPECT_EQ(ActorAt({0, 0}), beholder);
    EXPECT_TRUE(Logged("beholder found no move"));
    EXPECT_EQ(SoundCount("beholder"), 1);
}

TEST_F(BeholderTest, InTheEnemyPhaseItFiresFromWhereItStoodBeforeItMoves) {
    // Its one way out leaves the column of the unit it fires at.
    Beholder* beholder = PutBeholder({0, 0});
    Put(ActorType::Barracks, {0, 1});
    engine::Ref<Actor> target(Put(ActorType::Warrior, {0, 6}));

    EnemyPhase();

    EXPECT_TRUE(!target || target->dying);
    EXPECT_EQ(board()->CellAt({0, 6})->actor, nullptr);
    // From (1, 0) neither the row nor the column holds (0, 6), so the target can only have been
    // hit before the move.
    EXPECT_EQ(ActorAt({1, 0}), beholder);
}

}  // namespace
