/*
 * Checks the Lancer's attack: it aims at a neighbouring cell, charges three cells in that
 * direction, crushes what stands in the way and then stabs one enemy straight beside the cell
 * where it ends. Some tests go through Act, which includes the question about striking an ally,
 * while others call FinishAttack to run the charge directly. Aiming stops at the edges of the
 * board, but the charge wraps round them.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "DarkUnitsFixture.h"
#include "support/Helpers.h"
#include "units/Lancer.h"

namespace {

class LancerTest : public DarkUnitsFixture {};

// Targets run counter-clockwise from East, and cells off the board are left out rather than
// wrapped.
TEST_F(LancerTest, AimsAtItsNeighboursOnTheBoardOnly) {
    auto* lancer = Place<Lancer>({0, 0});
    EXPECT_EQ(lancer->GetPointsToAttack(), (Points{{1, 0}, {1, 1}, {0, 1}}));
    EXPECT_TRUE(lancer->IsPurple());
    Remove(lancer);

    auto* edge = Place<Lancer>({3, 7});
    EXPECT_EQ(edge->GetPointsToAttack(), (Points{{4, 7}, {2, 7}, {2, 6}, {3, 6}, {4, 6}}));
}

// The step is the target minus the Lancer's cell, repeated three times with wrapping. From (6, 6)
// to (7, 7) it is (1, 1), so the cells are (7, 7), (0, 0) and (1, 1).
TEST_F(LancerTest, ChargesThreeCellsStraightOnWrappingAtTheEdges) {
    struct Case {
        BoardPoint at;
        BoardPoint target;
        Points damaged;
    };
    const std::vector<Case> cases = {
        {{3, 3}, {4, 4}, {{4, 4}, {5, 5}, {6, 6}}}, {{3, 3}, {2, 3}, {{2, 3}, {1, 3}, {0, 3}}},
        {{3, 1}, {3, 0}, {{3, 0}, {3, 7}, {3, 6}}}, {{1, 4}, {0, 4}, {{0, 4}, {7, 4}, {6, 4}}},
        {{6, 6}, {7, 7}, {{7, 7}, {0, 0}, {1, 1}}}, {{1, 1}, {0, 0}, {{0, 0}, {7, 7}, {6, 6}}},
        {{2, 6}, {3, 7}, {{3, 7}, {4, 0}, {5, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.ToString() + " aiming at " + c.target.ToString());
        auto* lancer = Place<Lancer>(c.at);
        EXPECT_EQ(lancer->GetPointsToDamage(c.target), c.damaged);
        Remove(lancer);
    }
}

TEST_F(LancerTest, ChargingDownFromRowOneComesOutAtTheTopAndCrushesEverything) {
    auto* lancer = Place<Lancer>({3, 1});
    engine::Ref<Actor> first(Put(ActorType::Orc, {3, 0}));
    engine::Ref<Actor> second(Put(ActorType::Orc, {3, 7}));
    engine::Ref<Actor> third(Put(ActorType::Orc, {3, 6}));
    // A shield does not save a unit from being run over.
    third->SetShielded(true);
    engine::Ref<Actor> beside(Put(ActorType::Orc, {4, 6}));

    // The first two cells are the same, so the Lancer charges from where it stands.
    Act({3, 1}, {3, 1}, {3, 0});

    EXPECT_EQ(ActorAt({3, 6}), lancer);
    for (BoardPoint p : Points{{3, 1}, {3, 0}, {3, 7}})
        EXPECT_EQ(KindAt(p), ActorType::None) << p;
    EXPECT_TRUE(Dead(first));
    EXPECT_TRUE(Dead(second));
    EXPECT_TRUE(Dead(third));
    EXPECT_TRUE(Dead(beside));  // the stab
    // Three in the path and one by the stab.
    EXPECT_EQ(EnemiesKilled(), 4);
    EXPECT_EQ(Sounds(), (Names{"click", "lancer", "warrior", "step", "step", "step"}));
    EXPECT_TRUE(lancer->exhausted);
    EXPECT_FALSE(board()->attackState);
    EXPECT_TRUE(board()->attackPoints.empty());
}

TEST_F(LancerTest, StabsOneOfTheEnemiesBesideItAtRandomAndNeverAnAlly) {
    std::set<int> victims;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Each round starts from an empty board, so the captain and the reserve Warrior have to be
        // placed again.
        ClearBoard();
        Put(ActorType::Barracks, kCaptainPoint)->SetCaptain(false);
        Put(ActorType::Warrior, kReservePoint);
        auto* lancer = Place<Lancer>({2, 3});
        // The charge ends on (5, 3), between these three.
        engine::Ref<Actor> east(Put(ActorType::Orc, {6, 3}));
        engine::Ref<Actor> north(Put(ActorType::Orc, {5, 4}));
        engine::Ref<Actor> ally(Put(ActorType::Warrior, {5, 2}));
        // Seeding after the placement ties the pick to the seed, whatever numbers the setup may
        // have drawn.
        Helpers::Seed(seed);

        lancer->FinishAttack({3, 3});

        ASSERT_EQ(ActorAt({5, 3}), lancer);
        // Exactly one of the two Orcs dies in a round.
        EXPECT_NE(Dead(east), Dead(north));
        EXPECT_FALSE(Dead(ally));
        victims.insert(Dead(east) ? 0 : 1);
    }
    // Twelve seeds must hit both Orcs at least once, or a fixed choice would pass unnoticed.
    EXPECT_EQ(victims.size(), 2u);
}

TEST_F(LancerTest, ChargingIntoATotemSetsItOffAndTheLancerRidesOn) {
    auto* lancer = Place<Lancer>({2, 3});
    Put(ActorType::Box, {3, 3});
    engine::Ref<Actor> byTheBox(Put(ActorType::Orc, {3, 4}));
    // Two columns from the Box and so outside its blast; it falls to the stab from (5, 3).
    engine::Ref<Actor> atTheEnd(Put(ActorType::Orc, {5, 4}));

    lancer->FinishAttack({3, 3});

    EXPECT_EQ(ActorAt({5, 3}), lancer);
    EXPECT_FALSE(lancer->dying);
    EXPECT_EQ(CountOf(ActorType::Box), 0);
    EXPECT_EQ(SoundCount("explode"), 1);
    EXPECT_TRUE(Dead(byTheBox));
    EXPECT_TRUE(Dead(atTheEnd));
}

// The ally is on the second of the cells (3, 4), (3, 5) and (3, 6), so the whole path is searched
// for allies, not just the aimed cell.
TEST_F(LancerTest, ChargingThroughAnAllyAsksAndThenCrushesIt) {
    auto* lancer = Place<Lancer>({3, 3});
    engine::Ref<Actor> ally(Put(ActorType::Warrior, {3, 5}));

    Act({3, 3}, {3, 3}, {3, 4});
    ASSERT_EQ(PopupText(), "This attack strikes at an ally! Continue?");
    // The question comes before anything moves.
    EXPECT_EQ(ActorAt({3, 3}), lancer);

    AnswerYes();
    EXPECT_EQ(ActorAt({3, 6}), lancer);
    EXPECT_TRUE(Dead(ally));
    EXPECT_TRUE(lancer->exhausted);
}

// The charge ends on (4, 4). The stab looks only East, North, West and South and skips allies, so
// it finds no victim, yet the attack still uses up the Lancer's turn.
TEST_F(LancerTest, WithNoEnemyBesideItTheLancerMakesNoStab) {
    auto* lancer = Place<Lancer>({1, 1});
    Actor* ally = Put(ActorType::Warrior, {5, 4});
    Actor* diagonal = Put(ActorType::Orc, {5, 5});  // beside, but not straight beside

    lancer->FinishAttack({2, 2});

    EXPECT_EQ(ActorAt({4, 4}), lancer);
    EXPECT_FALSE(ally->dying);
    EXPECT_FALSE(diagonal->dying);
    EXPECT_EQ(EnemiesKilled(), 0);
    EXPECT_TRUE(lancer->exhausted);
}

// The tutorial floor as it is laid out, played with clicks.
class LancerLevelTest : public MatchFixture {
  protected:
    void SetUp() override {
        ResetMatchSettings();
        StartLevel(22);
    }
};

TEST_F(LancerLevelTest, ChargingDownRunsThroughThreeCaptainsAndStabsAFourth) {
    ASSERT_EQ(KindAt(1, 1), ActorType::Lancer);

    Click(1, 1);
    // A click on its own cell keeps the Lancer in place before it aims.
    Click(1, 1);
    Click(1, 0);

    EXPECT_EQ(KindAt(1, 6), ActorType::Lancer);
    // The charge covers (1, 0), (1, 7) and (1, 6), and the stab takes (2, 6). Naming std::pair
    // once gives the list its type, so the other entries can be bare braces.
    for (auto [x, y] : {std::pair{1, 0}, {1, 7}, {2, 6}, {1, 1}})
        EXPECT_EQ(KindAt(x, y), ActorType::None) << x << "," << y;
    // Diagonal to the Lancer on (1, 6), so the stab cannot reach it.
    EXPECT_EQ(KindAt(2, 5), ActorType::Ninja);
    EXPECT_EQ(PopupText(), "");
}

}  // namespace
