/*
 * Checks the Reaper's reach, its five-cell sweep and whom the sweep takes. Aiming stops at the
 * board's edges while the sweep wraps round them, so a blow near one edge can kill at the opposite
 * one. Of the enemies in the line at most two are claimed, drawn at random, so tests that need a
 * certain result offer no more than two and the random one fixes its seeds.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "DarkUnitsFixture.h"
#include "support/Helpers.h"
#include "units/Reaper.h"

namespace {

class ReaperTest : public DarkUnitsFixture {};

TEST_F(ReaperTest, WalksThreeStepsAndAimsAtItsStraightNeighboursInBoardOrder) {
    const std::vector<std::pair<BoardPoint, Points>> cases = {
        {{3, 3}, {{3, 2}, {2, 3}, {4, 3}, {3, 4}}},
        {{0, 0}, {{1, 0}, {0, 1}}},
        {{7, 3}, {{7, 2}, {6, 3}, {7, 4}}},
    };
    for (const auto& [at, expected] : cases) {
        SCOPED_TRACE(at.ToString());
        auto* reaper = Place<Reaper>(at);
        EXPECT_EQ(reaper->GetPointsToAttack(), expected);
        EXPECT_FALSE(reaper->IsPurple());
        Remove(reaper);
    }
    // Three steps on open board reach 25 cells, the Reaper's own first.
    auto* reaper = Place<Reaper>({3, 3});
    const Points moves = reaper->GetMoves();
    EXPECT_EQ(moves.size(), 25u);
    EXPECT_EQ(moves.front(), (BoardPoint{3, 3}));
}

// The sweep runs two cells to each side of the target, at right angles to the blow, with
// coordinates taken modulo 8. Aiming from (6, 1) at (7, 1) gives y = -1 to 3, which becomes 7, 0,
// 1, 2, 3.
TEST_F(ReaperTest, SweepsFiveCellsAcrossTheLineOfItsBlowWrappingAtTheEdges) {
    struct Case {
        BoardPoint at;
        BoardPoint target;
        Points damaged;
    };
    const std::vector<Case> cases = {
        {{3, 3}, {4, 3}, {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}},
        {{3, 3}, {2, 3}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}},
        {{3, 3}, {3, 4}, {{5, 4}, {4, 4}, {3, 4}, {2, 4}, {1, 4}}},
        {{3, 3}, {3, 2}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2}}},
        {{6, 1}, {7, 1}, {{7, 7}, {7, 0}, {7, 1}, {7, 2}, {7, 3}}},
        {{1, 1}, {1, 0}, {{3, 0}, {2, 0}, {1, 0}, {0, 0}, {7, 0}}},
        {{0, 6}, {0, 7}, {{2, 7}, {1, 7}, {0, 7}, {7, 7}, {6, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.ToString() + " aiming at " + c.target.ToString());
        auto* reaper = Place<Reaper>(c.at);
        EXPECT_EQ(reaper->GetPointsToDamage(c.target), c.damaged);
        Remove(reaper);
    }
}

TEST_F(ReaperTest, AimingWestFromColumnOneReapsColumnZeroAcrossTheBottomEdge) {
    Place<Reaper>({1, 0});
    // Held as Refs because a killed actor may already be gone when Dead asks about it.
    engine::Ref<Actor> top(Put(ActorType::Orc, {0, 7}));
    engine::Ref<Actor> belowTop(Put(ActorType::Orc, {0, 6}));
    // The sweep at column 0 covers y = 6, 7, 0, 1 and 2, so y = 3 lies just past its end.
    engine::Ref<Actor> outside(Put(ActorType::Orc, {0, 3}));

    Act({1, 0}, {1, 0}, {0, 0});

    EXPECT_TRUE(Dead(top));
    EXPECT_TRUE(Dead(belowTop));
    EXPECT_FALSE(Dead(outside));
    EXPECT_EQ(Sounds(), (Names{"click", "reaper"}));
}

// Allies and totems are no candidates at all, so no confirmation appears and the Box does not
// explode. That leaves the Barracks as the single kill.
TEST_F(ReaperTest, SparesAlliesAndTotemsWithoutAskingAndMayTakeABarracks) {
    auto* reaper = Place<Reaper>({3, 3});
    Actor* ally = Put(ActorType::Warrior, {4, 1});
    Actor* totem = Put(ActorType::Box, {4, 2});
    Put(ActorType::Barracks, {4, 4});

    Act({3, 3}, {3, 3}, {4, 3});

    EXPECT_EQ(PopupText(), "");
    EXPECT_FALSE(ally->dying);
    EXPECT_FALSE(totem->dying);
    EXPECT_EQ(SoundCount("explode"), 0);
    EXPECT_EQ(KindAt({4, 4}), ActorType::None);
    EXPECT_EQ(EnemiesKilled(), 1);
    EXPECT_TRUE(reaper->exhausted);
    // The prisoner appears a frame after the Barracks falls; until then the cell is empty.
    Frames(1);
    ASSERT_NE(ActorAt({4, 4}), nullptr);
    EXPECT_FALSE(ActorAt({4, 4})->isEnemy);  // the freed prisoner
}

TEST_F(ReaperTest, ClaimsTwoAtRandomAndAShieldedDrawUsesUpAStrike) {
    std::set<int> deathCounts;
    // Fixed seeds make the run repeatable, and twelve of them are enough to show both outcomes.
    // Three of the six possible pairs include the shielded Orc.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        ClearBoard();
        Put(ActorType::Barracks, kCaptainPoint)->SetCaptain(false);
        Put(ActorType::Warrior, kReservePoint);
        auto* reaper = Place<Reaper>({3, 3});
        std::vector<engine::Ref<Actor>> line;
        for (BoardPoint p : Points{{4, 1}, {4, 2}, {4, 4}, {4, 5}})
            line.emplace_back(Put(ActorType::Orc, p));
        line[1]->SetShielded(true);
        // Seeded after the board is arranged, so the strike starts from a known random state.
        Helpers::Seed(seed);

        reaper->FinishAttack({4, 3});

        int dead = 0;
        for (const auto& orc : line)
            dead += Dead(orc);
        EXPECT_FALSE(Dead(line[1]));
        deathCounts.insert(dead);
    }
    // Two die when the shielded one is not drawn, one when it is; never three.
    EXPECT_EQ(deathCounts, (std::set<int>{1, 2}));
}

// The Orc at (0, 0) is outside the sweep, so its shield changes only through the recomputation. It
// must outlast the strike itself and go on the next frame.
TEST_F(ReaperTest, ProtectionIsRecomputedOnTheFrameAfterTheReaping) {
    auto* reaper = Place<Reaper>({3, 3});
    // A shield with no Dwarf left to give it.
    Actor* orc = Put(ActorType::Orc, {0, 0});
    orc->SetShielded(true);

    reaper->FinishAttack({4, 3});
    EXPECT_TRUE(orc->isShielded);
    Frames(1);

    EXPECT_FALSE(orc->isShielded);
}

}  // namespace
