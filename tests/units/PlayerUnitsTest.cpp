/*
 * Checks where the player's own units may move, which cells they can aim at, which cells a blow
 * damages, and what is left once it lands. Geometry tests place units on the arranged board and
 * compare point lists, many of them in exact order, so a reordered search fails them too. Outcome
 * tests either click through a turn (select, move, strike) or call FinishAttack directly, which
 * skips the first two steps and their sounds. They then read the board, the kill count and the
 * sounds played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UnitsFixture.h"
#include "board/Constants.h"
#include "units/Cavalry.h"
#include "units/Mage.h"
#include "units/Paladin.h"
#include "units/Warrior.h"
#include "units/Wizard.h"

namespace {

using Points = std::vector<BoardPoint>;

class PlayerUnitsTest : public UnitsFixture {};

struct RangeCase {
    ActorType kind;
    BoardPoint at;
    // Cells in reach, the unit's own included. Two steps on open board give 1 + 4 + 8 = 13 and
    // three give 25; the corner (0, 0) cuts these to 6 and 10.
    size_t count;
};

TEST_F(PlayerUnitsTest, WalkersReachTheirStepRangeWithTheirOwnCellFirst) {
    const std::vector<RangeCase> cases = {
        {ActorType::Warrior, {3, 3}, 13}, {ActorType::Warrior, {0, 0}, 6},
        {ActorType::Mage, {3, 3}, 13},    {ActorType::Wizard, {3, 3}, 13},
        {ActorType::Paladin, {3, 3}, 25}, {ActorType::Paladin, {0, 0}, 10},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(ActorTypeName(c.kind) + " at " + c.at.ToString());
        Actor* unit = Put(c.kind, c.at);
        const Points moves = unit->GetMoves();
        // Fatal on a mismatch, because front() on an empty list is undefined.
        ASSERT_EQ(moves.size(), c.count);
        EXPECT_EQ(moves.front(), c.at);
        // Several kinds share (3, 3), so each unit has to leave before the next row is set up.
        Remove(unit);
    }
}

// Board order means lower y first, then lower x. Neighbours off the board are dropped without a
// gap: at (7, 3) the cell (8, 3) is simply absent.
TEST_F(PlayerUnitsTest, WarriorAimsAtItsOrthogonalNeighboursInBoardOrder) {
    const std::vector<std::pair<BoardPoint, Points>> cases = {
        {{3, 3}, {{3, 2}, {2, 3}, {4, 3}, {3, 4}}},
        {{0, 0}, {{1, 0}, {0, 1}}},
        {{7, 3}, {{7, 2}, {6, 3}, {7, 4}}},
    };
    for (const auto& [at, expected] : cases) {
        SCOPED_TRACE(at.ToString());
        // The typed Put is a dynamic_cast, so a kind built as some other class would come back
        // null here.
        auto* warrior = Put<Warrior>(ActorType::Warrior, at);
        EXPECT_EQ(warrior->GetPointsToAttack(), expected);
        Remove(warrior);
    }
}

// The aimed cell comes first, then the cells on either side of it, at right angles to the blow.
// From (3, 3) to (4, 3) the blow runs along x, so y varies: (4, 2), then (4, 4). A blow along y
// lists the higher x first.
TEST_F(PlayerUnitsTest, WarriorSweepsAcrossTheLineOfItsBlow) {
    auto* warrior = Put<Warrior>(ActorType::Warrior, {3, 3});
    const std::vector<std::pair<BoardPoint, Points>> cases = {
        {{4, 3}, {{4, 3}, {4, 2}, {4, 4}}},
        {{2, 3}, {{2, 3}, {2, 2}, {2, 4}}},
        {{3, 4}, {{3, 4}, {4, 4}, {2, 4}}},
        {{3, 2}, {{3, 2}, {4, 2}, {2, 2}}},
    };
    for (const auto& [target, expected] : cases) {
        EXPECT_EQ(warrior->GetPointsToDamage(target), expected) << target;
    }
}

// The sweep at (0, 2) would cover x = -1, 0 and 1; the cell at -1 is off the board and must
// neither wrap nor stop the strike. The Orc at (1, 3) stands beside the Warrior but outside the
// line, so it lives.
TEST_F(PlayerUnitsTest, WarriorOnTheLeftEdgeStrikingSouthHitsTwoCells) {
    Put(ActorType::Warrior, {0, 3});
    Put(ActorType::Orc, {0, 2});
    Put(ActorType::Orc, {1, 2});
    Put(ActorType::Orc, {1, 3});

    Click({0, 3});  // select
    Click({0, 3});  // stay put
    Click({0, 2});  // strike

    EXPECT_EQ(KindAt({0, 2}), ActorType::None);
    EXPECT_EQ(KindAt({1, 2}), ActorType::None);
    EXPECT_EQ(KindAt({1, 3}), ActorType::Orc);
    EXPECT_EQ(EnemiesKilled(), 2);
    // Three clicks leave one "click": staying put and striking add none, and two kills share a
    // single blow sound.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"click", "warrior"}));
}

// Straight leaps are listed before diagonal ones, both anticlockwise starting from +x. Unlike the
// walkers' lists, this one leaves out the unit's own cell, so the Cavalry has no option to stay.
TEST_F(PlayerUnitsTest, CavalryLeapsTwoStraightOrOneDiagonally) {
    const std::vector<std::pair<BoardPoint, Points>> cases = {
        {{3, 3}, {{5, 3}, {3, 5}, {1, 3}, {3, 1}, {4, 4}, {2, 4}, {2, 2}, {4, 2}}},
        {{0, 0}, {{2, 0}, {0, 2}, {1, 1}}},
        {{7, 0}, {{7, 2}, {5, 0}, {6, 1}}},
    };
    for (const auto& [at, expected] : cases) {
        SCOPED_TRACE(at.ToString());
        Actor* cavalry = Put(ActorType::Cavalry, at);
        EXPECT_EQ(cavalry->GetMoves(), expected);
        Remove(cavalry);
    }
}

// Of the eight landings open from (3, 3), the shielded Orc removes (5, 3) and the Barracks removes
// (4, 4). The plain Orc and even the allied Warrior leave their cells in the list.
TEST_F(PlayerUnitsTest, CavalryCannotLandOnShieldsOrTheBarracksButMayOnAnyoneElse) {
    Actor* cavalry = Put(ActorType::Cavalry, {3, 3});
    Put(ActorType::Barracks, {4, 4});
    Put(ActorType::Orc, {5, 3})->SetShielded(true);
    Put(ActorType::Orc, {3, 5});
    Put(ActorType::Warrior, {2, 2});
    Put(ActorType::Orc, {4, 3});  // leapt over

    EXPECT_EQ(cavalry->GetMoves(), (Points{{3, 5}, {1, 3}, {3, 1}, {2, 4}, {2, 2}, {4, 2}}));
}

// The kill happens during the move, before any strike is aimed, so the unit still goes on to its
// attack afterwards.
TEST_F(PlayerUnitsTest, CavalryLandingOnAnEnemyKillsItAndCannotBeTakenBack) {
    Put(ActorType::Cavalry, {3, 3});
    Put(ActorType::Orc, {5, 3});

    Click({3, 3});
    Click({5, 3});

    EXPECT_EQ(KindAt({5, 3}), ActorType::Cavalry);
    EXPECT_EQ(KindAt({3, 3}), ActorType::None);
    EXPECT_EQ(EnemiesKilled(), 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"click", "heavy-hit"}));
    EXPECT_TRUE(board()->attackState);
    // With no previous cell and the undo button hidden, the move cannot be reversed, which would
    // otherwise have to bring the dead Orc back.
    EXPECT_FALSE(board()->previousCell);
    EXPECT_FALSE(game()->undoButton->gameObject().activeSelf());
}

// The second cell repeats the step from rider to target: (3, 3) to (4, 4) is (+1, +1), which leads
// on to (5, 5).
TEST_F(PlayerUnitsTest, CavalryLancesTheAimedNeighbourAndTheCellBehindIt) {
    auto* cavalry = Put<Cavalry>(ActorType::Cavalry, {3, 3});
    EXPECT_EQ(cavalry->GetPointsToAttack(),
              (Points{{4, 3}, {4, 4}, {3, 4}, {2, 4}, {2, 3}, {2, 2}, {3, 2}, {4, 2}}));
    const std::vector<std::pair<BoardPoint, Points>> cases = {
        {{4, 4}, {{4, 4}, {5, 5}}},
        {{2, 3}, {{2, 3}, {1, 3}}},
        {{3, 2}, {{3, 2}, {3, 1}}},
    };
    for (const auto& [target, expected] : cases) {
        EXPECT_EQ(cavalry->GetPointsToDamage(target), expected) << target;
    }
}

TEST_F(PlayerUnitsTest, CavalryLanceIntoTheCornerStrikesOnlyTheCorner) {
    auto* cavalry = Put<Cavalry>(ActorType::Cavalry, {1, 1});
    Put(ActorType::Orc, {0, 0});
    // The raw list may hold points off the board, here (-1, -1). Whoever reads it has to drop them
    // before looking up cells.
    EXPECT_EQ(cavalry->GetPointsToDamage({0, 0}), (Points{{0, 0}, {-1, -1}}));

    cavalry->FinishAttack({0, 0});

    EXPECT_EQ(KindAt({0, 0}), ActorType::None);
    // FinishAttack has discarded the off-board point, leaving one real cell to strike.
    EXPECT_EQ(cavalry->cellsToAttack.size(), 1u);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"light-hit"}));
    EXPECT_TRUE(cavalry->exhausted);
}

// Targets are the ring at exactly three steps, 4 * 3 = 12 cells around (3, 3). The blast covers
// the target and its four diagonal neighbours, so cells straight beside the target are untouched.
TEST_F(PlayerUnitsTest, MageThatStoodStillBlastsThreeAwayInAnX) {
    auto* mage = Put<Mage>(ActorType::Mage, {3, 3});
    mage->GetMoves();

    const Points targets = mage->GetPointsToAttack();
    EXPECT_EQ(targets.size(), 12u);
    for (BoardPoint p : targets)
        EXPECT_EQ(engine::Distance(p, {3, 3}), 3) << p;
    EXPECT_EQ(mage->GetPointsToDamage({3, 6}), (Points{{3, 6}, {4, 7}, {2, 7}, {2, 5}, {4, 5}}));
    // Here off-board arms are already left out of the list: from (0, 3) both arms at x = -1
    // vanish.
    EXPECT_EQ(mage->GetPointsToDamage({0, 3}), (Points{{0, 3}, {1, 4}, {1, 2}}));

    Put(ActorType::Orc, {3, 6});
    Put(ActorType::Orc, {4, 5});
    Put(ActorType::Orc, {2, 7});
    Put(ActorType::Orc, {3, 5});  // between the X's arms
    mage->FinishAttack({3, 6});

    EXPECT_EQ(EnemiesKilled(), 3);
    EXPECT_EQ(KindAt({3, 5}), ActorType::Orc);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"fire"}));
}

// One step does not cost the Mage its blast; the ring is measured from the new cell (3, 4), not
// from where the turn began.
TEST_F(PlayerUnitsTest, MageThatSteppedOnceStillBlasts) {
    auto* mage = Put<Mage>(ActorType::Mage, {3, 3});
    Click({3, 3});
    Click({3, 4});

    ASSERT_EQ(KindAt({3, 4}), ActorType::Mage);
    ASSERT_TRUE(board()->attackState);
    for (BoardPoint p : board()->attackPoints)
        EXPECT_EQ(engine::Distance(p, {3, 4}), 3) << p;
    EXPECT_EQ(mage->GetPointsToDamage({3, 7}), (Points{{3, 7}, {2, 6}, {4, 6}}));
}

// Two steps, (3, 3) to (3, 5), switch the Mage to a single-cell attack on straight neighbours. The
// distance walked decides the weapon, so the move is made with clicks.
TEST_F(PlayerUnitsTest, MageThatWalkedTwoCellsUsesItsStaffOnANeighbour) {
    auto* mage = Put<Mage>(ActorType::Mage, {3, 3});
    Put(ActorType::Warrior, {3, 6});
    Put(ActorType::Orc, {2, 5});

    Click({3, 3});
    Click({3, 5});

    // The fourth neighbour, (3, 6), is missing because an ally stands there.
    EXPECT_EQ(board()->attackPoints, (Points{{3, 4}, {2, 5}, {4, 5}}));
    EXPECT_EQ(mage->GetPointsToDamage({2, 5}), (Points{{2, 5}}));

    Click({2, 5});

    EXPECT_EQ(KindAt({2, 5}), ActorType::None);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"click", "step", "staff"}));
}

// The limit is two cells on each axis, not two steps, which gives 5 * 5 = 25 cells with the
// Wizard's own among them. In the corner only 3 * 3 = 9 remain.
TEST_F(PlayerUnitsTest, WizardAimsAnywhereInTheFiveByFiveSquareAroundIt) {
    auto* wizard = Put<Wizard>(ActorType::Wizard, {3, 3});
    Points targets = wizard->GetPointsToAttack();
    ASSERT_EQ(targets.size(), 25u);
    // The corners of the square come last, in diagonal order.
    EXPECT_EQ(Points(targets.end() - 4, targets.end()), (Points{{5, 5}, {1, 5}, {1, 1}, {5, 1}}));
    for (BoardPoint p : targets) {
        EXPECT_LE(std::abs(p.x - 3), 2) << p;
        EXPECT_LE(std::abs(p.y - 3), 2) << p;
    }
    Remove(wizard);

    auto* cornered = Put<Wizard>(ActorType::Wizard, {0, 0});
    EXPECT_EQ(cornered->GetPointsToAttack(),
              (Points{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}));
    EXPECT_TRUE(cornered->IsPurple());
}

// The mirror of (x, y) is (7 - x, 7 - y), a half turn about the centre of the board: (2, 5) gives
// (5, 2).
TEST_F(PlayerUnitsTest, WizardPreviewsTheAimedCellAndItsMirror) {
    auto* wizard = Put<Wizard>(ActorType::Wizard, {3, 3});
    EXPECT_EQ(wizard->GetPointsToDamage({3, 3}), (Points{{3, 3}, {4, 4}}));
    EXPECT_EQ(wizard->GetPointsToDamage({0, 7}), (Points{{0, 7}, {7, 0}}));
    EXPECT_EQ(wizard->GetPointsToDamage({2, 5}), (Points{{2, 5}, {5, 2}}));
    // No cell is its own mirror, since x = 7 - x has no whole solution. A swap therefore has two
    // distinct cells to work with.
    for (BoardPoint p : board()->grid.Points())
        EXPECT_NE(Wizard::Mirror(p), p);
}

// Both cells of the swap count as struck: the Orc goes to (5, 5), the Imp to (2, 2), and each dies
// where it arrives.
TEST_F(PlayerUnitsTest, WizardSwappingTwoEnemiesKillsBoth) {
    auto* wizard = Put<Wizard>(ActorType::Wizard, {3, 4});
    Put(ActorType::Orc, {2, 2});
    Put(ActorType::Imp, {5, 5});

    wizard->FinishAttack({2, 2});

    EXPECT_EQ(KindAt({2, 2}), ActorType::None);
    EXPECT_EQ(KindAt({5, 5}), ActorType::None);
    EXPECT_EQ(EnemiesKilled(), 2);
    EXPECT_EQ(game()->unitsKilledThisTurn, 2);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"swap"}));
    EXPECT_TRUE(wizard->exhausted);
}

// A shield stops the death but not the move, so the Orc ends at (5, 5) while the unshielded Imp
// dies at (2, 2).
TEST_F(PlayerUnitsTest, WizardSwapSparesAShieldedEnemyInItsNewPlace) {
    auto* wizard = Put<Wizard>(ActorType::Wizard, {3, 4});
    Actor* orc = Put(ActorType::Orc, {2, 2});
    orc->SetShielded(true);
    Put(ActorType::Imp, {5, 5});

    wizard->FinishAttack({2, 2});

    EXPECT_EQ(ActorAt({5, 5}), orc);
    EXPECT_FALSE(orc->dying);
    EXPECT_EQ(KindAt({2, 2}), ActorType::None);
    EXPECT_EQ(EnemiesKilled(), 1);
}

// The mirror cell is empty here, so a swap also works as a one-way move. An ally that is moved
// gets its turn back instead of being hurt.
TEST_F(PlayerUnitsTest, WizardSwapMakesAnExhaustedAllyReadyInItsNewPlace) {
    auto* wizard = Put<Wizard>(ActorType::Wizard, {3, 4});
    Actor* warrior = Put(ActorType::Warrior, {2, 2});
    warrior->Exhaust();

    wizard->FinishAttack({2, 2});

    EXPECT_EQ(ActorAt({5, 5}), warrior);
    EXPECT_EQ(KindAt({2, 2}), ActorType::None);
    EXPECT_FALSE(warrior->exhausted);
    EXPECT_TRUE(warrior->Selectable());
}

// When the Wizard is one of the two swapped, the enemy on the other cell changes places unharmed.
// The Wizard is not readied as a moved ally would be, so it cannot act again.
TEST_F(PlayerUnitsTest, WizardAimingAtItselfTeleportsToTheMirrorAndEndsExhausted) {
    auto* wizard = Put<Wizard>(ActorType::Wizard, {3, 3});
    Actor* orc = Put(ActorType::Orc, {4, 4});

    wizard->FinishAttack({3, 3});

    EXPECT_EQ(ActorAt({4, 4}), wizard);
    EXPECT_EQ(ActorAt({3, 3}), orc);
    EXPECT_FALSE(orc->dying);
    EXPECT_TRUE(wizard->exhausted);
}

TEST_F(PlayerUnitsTest, WizardSwappingABoxWithAnEnemyKillsTheEnemyOnce) {
    // Across the centre the Box's blast reaches the enemy it has just swapped with.
    for (bool boxAimed : {true, false}) {
        SCOPED_TRACE(boxAimed ? "Box on the aimed cell" : "Box on the mirror cell");
        // Clearing also takes away the fixture's captain and reserve, so both are put back on each
        // pass. The fields of those names are not updated and must not be read here.
        ClearBoard();
        Put(ActorType::Barracks, kCaptainPoint)->SetCaptain(false);
        Put(ActorType::Warrior, kReservePoint);
        // The kill total carries over from one pass to the next, so it is compared as a
        // difference; the per-turn count is zeroed instead.
        const int killedBefore = EnemiesKilled();
        game()->unitsKilledThisTurn = 0;
        auto* wizard = Put<Wizard>(ActorType::Wizard, {1, 3});
        Put(boxAimed ? ActorType::Box : ActorType::Orc, {3, 3});
        Put(boxAimed ? ActorType::Orc : ActorType::Box, {4, 4});
        const int explodesBefore = SoundCount("explode");

        wizard->FinishAttack({3, 3});

        EXPECT_EQ(KindAt({3, 3}), ActorType::None);
        EXPECT_EQ(KindAt({4, 4}), ActorType::None);
        // The Box counts as one kill and the Orc as the other. Swap and blast both reach the Orc,
        // so 3 would mean it was counted twice.
        EXPECT_EQ(EnemiesKilled() - killedBefore, 2);
        EXPECT_EQ(game()->unitsKilledThisTurn, 2);
        EXPECT_EQ(SoundCount("explode") - explodesBefore, 1);
        // At (1, 3) the Wizard is two columns from (3, 3), near enough to aim there yet outside
        // the Box's blast in both passes.
        EXPECT_EQ(ActorAt({1, 3}), wizard);
    }
}

// The shield from the Dwarf at (1, 1) still protects the Orc during the swap, although (5, 5) is
// far from the Dwarf. Protection is worked out again only when a frame runs.
TEST_F(PlayerUnitsTest, WizardSwapMovesProtectionOnTheNextFrame) {
    auto* wizard = Put<Wizard>(ActorType::Wizard, {3, 4});
    Put(ActorType::Dwarf, {1, 1});
    Actor* orc = Put(ActorType::Orc, {2, 2});
    Frames(1);
    ASSERT_TRUE(orc->isShielded);

    wizard->FinishAttack({2, 2});
    EXPECT_EQ(ActorAt({5, 5}), orc);
    Frames(1);

    EXPECT_FALSE(orc->isShielded);
}

TEST_F(PlayerUnitsTest, PaladinAimsAtNeighboursThatHoldNoAlly) {
    auto* paladin = Put<Paladin>(ActorType::Paladin, {3, 3});
    Put(ActorType::Warrior, {4, 3});
    Put(ActorType::Orc, {3, 4});

    EXPECT_EQ(paladin->GetPointsToAttack(),
              (Points{{4, 4}, {3, 4}, {2, 4}, {2, 3}, {2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(paladin->GetPointsToDamage({2, 2}), (Points{{2, 2}}));
}

// The Wizard and one Warrior stand beside the Paladin, the other Warrior is two cells off. Only
// the near Warrior is readied, and the Paladin itself ends exhausted.
TEST_F(PlayerUnitsTest, PaladinRefreshesExhaustedNeighboursExceptWizards) {
    auto* paladin = Put<Paladin>(ActorType::Paladin, {3, 3});
    Actor* wizard = Put(ActorType::Wizard, {2, 3});
    Actor* warrior = Put(ActorType::Warrior, {4, 4});
    Actor* farWarrior = Put(ActorType::Warrior, {5, 5});
    wizard->Exhaust();
    warrior->Exhaust();
    farWarrior->Exhaust();
    Put(ActorType::Orc, {3, 2});

    paladin->FinishAttack({3, 2});

    EXPECT_EQ(KindAt({3, 2}), ActorType::None);
    EXPECT_FALSE(warrior->exhausted);
    EXPECT_TRUE(wizard->exhausted);
    EXPECT_TRUE(farWarrior->exhausted);
    EXPECT_TRUE(paladin->exhausted);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"hammer", "blessing"}));
}

// An empty target is a valid strike. The "blessing" sound depends on somebody being refreshed, the
// green flash does not.
TEST_F(PlayerUnitsTest, PaladinWithNobodyToRefreshStillFlashesItsNeighbours) {
    auto* paladin = Put<Paladin>(ActorType::Paladin, {3, 3});
    Put(ActorType::Warrior, {2, 3});  // ready, so nothing to refresh

    paladin->FinishAttack({4, 4});

    EXPECT_EQ(Sounds(), (std::vector<std::string>{"hammer"}));
    KorrinCell* neighbour = Cell({2, 4});
    EXPECT_EQ(neighbour->color(), Constants::korrinGreen());
    // The flash is temporary; by 2.5 seconds the cell must be back to its own default colour.
    Seconds(2.5f);
    EXPECT_EQ(neighbour->color(), neighbour->defaultColor);
}

}  // namespace
