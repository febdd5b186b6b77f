/*
 * Exercises the Orc, Imp, Archer, Goo and Dwarf one rule at a time. Most tests arrange a few
 * pieces and call AutoMove or GetEnemyAttacks directly; a few run a whole enemy phase, where the
 * order of steps between enemies matters. Some kinds need more than one call: an Imp moves from
 * the list CacheMoves made earlier, an Archer's arrow kills only once game time has passed, and a
 * Dwarf's shields change on the next frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UnitsFixture.h"
#include "board/Constants.h"
#include "engine/Transform.h"
#include "units/Archer.h"
#include "units/Arrow.h"
#include "units/Dwarf.h"
#include "units/Goo.h"
#include "units/Imp.h"
#include "units/Orc.h"

namespace {

using Points = std::vector<BoardPoint>;

class EnemiesTest : public UnitsFixture {};

TEST_F(EnemiesTest, EveryKindWithNowhereToGoLogsItsLine) {
    const std::vector<std::pair<ActorType, std::string>> cases = {
        {ActorType::Orc, "orc found no move"},       {ActorType::Imp, "imp found no move"},
        {ActorType::Archer, "archer found no move"}, {ActorType::Goo, "goo found no move"},
        {ActorType::Dwarf, "dwarf found no move"},
    };
    // These are all the on-board neighbours of (0, 0), so the kinds that move diagonally are shut
    // in as well.
    for (BoardPoint wall : {BoardPoint{1, 0}, BoardPoint{0, 1}, BoardPoint{1, 1}}) {
        Put(ActorType::Barracks, wall);
    }
    for (const auto& [kind, line] : cases) {
        SCOPED_TRACE(line);
        Enemy* enemy = PutEnemy(kind, {0, 0});
        // AutoMove picks from the cached list, so an Imp needs it filled before it moves.
        if (auto* imp = dynamic_cast<Imp*>(enemy)) imp->CacheMoves();
        logged.clear();

        enemy->AutoMove();

        EXPECT_TRUE(Logged(line));
        EXPECT_EQ(ActorAt({0, 0}), enemy);
        Remove(enemy);
    }
}

TEST_F(EnemiesTest, OrcThreatensItsOrthogonalNeighboursThatHoldNoEnemy) {
    Enemy* orc = PutEnemy(ActorType::Orc, {3, 3});
    Put(ActorType::Imp, {2, 3});
    Put(ActorType::Warrior, {3, 4});
    // Empty cells and the Warrior's cell both count as threatened; the Imp's cell, West, is left
    // out.
    EXPECT_EQ(orc->GetEnemyAttacks(), (Points{{3, 2}, {4, 3}, {3, 4}}));
}

TEST_F(EnemiesTest, OrcAttacksThePlayerUnitThatComesFirstInBoardOrder) {
    Enemy* orc = PutEnemy(ActorType::Orc, {3, 3});
    Actor* east = Put(ActorType::Warrior, {4, 3});
    Actor* north = Put(ActorType::Warrior, {3, 4});

    orc->AutoMove();

    // Board order takes the lower row first, so (4, 3) comes before (3, 4). The Orc moves onto its
    // victim's cell.
    EXPECT_EQ(ActorAt({4, 3}), orc);
    EXPECT_TRUE(east->dying);
    EXPECT_FALSE(north->dying);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"orc"}));
}

TEST_F(EnemiesTest, OrcWithoutPreyWandersToAFreeNeighbour) {
    Enemy* orc = PutEnemy(ActorType::Orc, {3, 3});
    Put(ActorType::Imp, {2, 3});

    orc->AutoMove();

    ASSERT_TRUE(orc->cell);
    EXPECT_TRUE(Contains({{3, 2}, {4, 3}, {3, 4}}, orc->cell->point)) << orc->cell->point;
    EXPECT_EQ(KindAt({2, 3}), ActorType::Imp);
    // The "orc" sound belongs to an attack; wandering is silent.
    EXPECT_TRUE(Sounds().empty());
}

// The diagonals come in the order North-East, North-West, South-West, South-East. Nothing wraps:
// from (6, 1) the far cell North-East would be (8, 3), so that diagonal yields (7, 2) alone.
TEST_F(EnemiesTest, ImpThreatensEachDiagonalNearThenFarOverAnEmptyCell) {
    struct Case {
        BoardPoint at;
        // Other pieces on the board for this case. They are removed again after it, since the
        // following cases expect open diagonals.
        std::vector<std::pair<ActorType, BoardPoint>> others;
        Points expected;
    };
    const std::vector<Case> cases = {
        {{3, 3}, {}, {{4, 4}, {5, 5}, {2, 4}, {1, 5}, {2, 2}, {1, 1}, {4, 2}, {5, 1}}},
        // A unit on the near cell is a target but blocks the jump; an enemy is neither.
        {{3, 3},
         {{ActorType::Warrior, {4, 4}}, {ActorType::Orc, {2, 2}}},
         {{4, 4}, {2, 4}, {1, 5}, {4, 2}, {5, 1}}},
        {{0, 0}, {}, {{1, 1}, {2, 2}}},
        {{6, 1}, {}, {{7, 2}, {5, 2}, {4, 3}, {5, 0}, {7, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.ToString());
        std::vector<Actor*> placed;
        for (const auto& [kind, p] : c.others)
            placed.push_back(Put(kind, p));
        Enemy* imp = PutEnemy(ActorType::Imp, c.at);
        EXPECT_EQ(imp->GetEnemyAttacks(), c.expected);
        Remove(imp);
        for (Actor* a : placed)
            Remove(a);
    }
}

TEST_F(EnemiesTest, ImpJumpsOverAnEmptyCellOntoAPlayerUnit) {
    auto* imp = Put<Imp>(ActorType::Imp, {3, 3});
    Actor* warrior = Put(ActorType::Warrior, {5, 5});
    // The near cell (4, 4) is empty at this point, which puts the far cell (5, 5) in the list.
    imp->CacheMoves();

    imp->AutoMove();

    EXPECT_EQ(ActorAt({5, 5}), imp);
    EXPECT_TRUE(warrior->dying);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"imp"}));
}

TEST_F(EnemiesTest, ImpCannotJumpOverAnOccupiedCell) {
    auto* imp = Put<Imp>(ActorType::Imp, {3, 3});
    Put(ActorType::Orc, {4, 4});
    Actor* warrior = Put(ActorType::Warrior, {5, 5});
    imp->CacheMoves();
    // The Orc on (4, 4) closes this diagonal altogether, so the Warrior behind it is out of reach.
    EXPECT_FALSE(Contains(imp->cachedMoves, {5, 5}));

    imp->AutoMove();

    EXPECT_FALSE(warrior->dying);
    EXPECT_NE(ActorAt({5, 5}), imp);
}

TEST_F(EnemiesTest, ImpMovesFromWhatItCouldReachWhenThePhaseBegan) {
    // Cached with (1, 1) empty: the jump to (2, 2) stays open after (1, 1) fills.
    auto* imp = Put<Imp>(ActorType::Imp, {0, 0});
    Actor* warrior = Put(ActorType::Warrior, {2, 2});
    imp->CacheMoves();
    // Placed after CacheMoves on purpose: had the list been made now, (2, 2) would be missing from
    // it.
    Put(ActorType::Orc, {1, 1});
    imp->AutoMove();
    EXPECT_EQ(ActorAt({2, 2}), imp);
    EXPECT_TRUE(warrior->dying);
    Remove(imp);

    // A cell that filled up since is not used, and nothing new is looked for.
    auto* late = Put<Imp>(ActorType::Imp, {7, 0});
    late->CacheMoves();
    // From (7, 0) just the North-West diagonal lies on the board, so filling these two cells
    // leaves the Imp nothing.
    ASSERT_EQ(late->cachedMoves, (Points{{6, 1}, {5, 2}}));
    Put(ActorType::Orc, {6, 1});
    Put(ActorType::Orc, {5, 2});
    logged.clear();
    late->AutoMove();
    EXPECT_EQ(ActorAt({7, 0}), late);
    EXPECT_TRUE(Logged("imp found no move"));
}

TEST_F(EnemiesTest, ImpInTheEnemyPhaseJumpsPastADwarfThatFilledTheCellBetween) {
    // The Dwarf moves first (higher kind number) and takes (1, 1), where it shields the Imp.
    Actor* imp = Put(ActorType::Imp, {0, 0});
    // From (2, 1) both (1, 1) and (1, 0) would shield the Imp, and the Dwarf takes the first.
    Actor* dwarf = Put(ActorType::Dwarf, {2, 1});

    EnemyPhase();

    EXPECT_EQ(ActorAt({1, 1}), dwarf);
    // The Imp's list dates from before the Dwarf's step. With (1, 1) now filled, (2, 2) is the one
    // cached cell still open.
    EXPECT_EQ(ActorAt({2, 2}), imp);
}

// The lines run East, North, West, South. A player unit does not end a line, so (3, 6) and (3, 7)
// behind the Warrior are listed; the Orc at (5, 3) does, leaving (4, 3) alone to the East.
TEST_F(EnemiesTest, ArcherLinesRunToTheEdgeOrStopBeforeAnEnemy) {
    Enemy* archer = PutEnemy(ActorType::Archer, {3, 3});
    Put(ActorType::Warrior, {3, 5});
    Put(ActorType::Orc, {5, 3});
    EXPECT_EQ(archer->GetEnemyAttacks(), (Points{{4, 3},
                                                 {3, 4},
                                                 {3, 5},
                                                 {3, 6},
                                                 {3, 7},
                                                 {2, 3},
                                                 {1, 3},
                                                 {0, 3},
                                                 {3, 2},
                                                 {3, 1},
                                                 {3, 0}}));
}

TEST_F(EnemiesTest, ArcherShootsTheNearerOfTwoUnitsInLine) {
    auto* archer = Put<Archer>(ActorType::Archer, {3, 3});
    Actor* near = Put(ActorType::Warrior, {3, 5});
    Actor* far = Put(ActorType::Warrior, {3, 6});

    EXPECT_TRUE(archer->FireArrow());
    // FireArrow sets hasShot at once, though the kill waits for the arrow to land.
    EXPECT_TRUE(archer->hasShot);
    EXPECT_FALSE(near->dying);  // still in flight
    Seconds(0.5f);

    EXPECT_TRUE(near->dying);
    EXPECT_FALSE(far->dying);
    // "twang" goes with the shot and "thump" with the landing.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"twang", "thump"}));

    archer->AutoMove();  // it shot, so it stays
    EXPECT_EQ(ActorAt({3, 3}), archer);
}

TEST_F(EnemiesTest, ArrowFliesFromTheArcherAndIsGoneWhenItLands) {
    auto* archer = Put<Archer>(ActorType::Archer, {3, 3});
    Put(ActorType::Warrior, {1, 3});

    archer->FireArrow();
    // While in flight the arrow hangs under the Archer's transform, where it can be found by its
    // template's name.
    engine::Transform* arrow = archer->transform().Find(Arrow::TEMPLATE);
    ASSERT_NE(arrow, nullptr);
    // The target is to the West, which is a turn of 90 degrees.
    EXPECT_EQ(arrow->localEulerAngles.z, 90);
    Seconds(0.5f);

    EXPECT_EQ(archer->transform().Find(Arrow::TEMPLATE), nullptr);
    EXPECT_EQ(KindAt({1, 3}), ActorType::None);
}

TEST_F(EnemiesTest, ShotLandsEvenWithoutAnArrowPicture) {
    // Makes the template yield no object, to show that the delay, the kill and the sounds do not
    // depend on the arrow being drawn.
    engine.resources.RegisterTemplate(Arrow::TEMPLATE, [](engine::Engine&) { return nullptr; });
    auto* archer = Put<Archer>(ActorType::Archer, {3, 3});
    Actor* warrior = Put(ActorType::Warrior, {3, 0});

    EXPECT_TRUE(archer->FireArrow());
    EXPECT_FALSE(warrior->dying);
    Seconds(0.5f);

    EXPECT_TRUE(warrior->dying);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"twang", "thump"}));
}

TEST_F(EnemiesTest, ArcherPrefersEastOverWest) {
    auto* archer = Put<Archer>(ActorType::Archer, {3, 3});
    Actor* west = Put(ActorType::Warrior, {1, 3});
    Actor* east = Put(ActorType::Warrior, {5, 3});

    // Both targets are two cells away, so distance cannot decide; East is simply tried first.
    archer->FireArrow();
    Seconds(0.5f);

    EXPECT_TRUE(east->dying);
    EXPECT_FALSE(west->dying);
}

TEST_F(EnemiesTest, ArcherBlockedByAnEnemyDoesNotShootAndWalksInstead) {
    auto* archer = Put<Archer>(ActorType::Archer, {3, 3});
    Put(ActorType::Orc, {3, 4});
    Actor* warrior = Put(ActorType::Warrior, {3, 6});

    EXPECT_FALSE(archer->FireArrow());
    EXPECT_FALSE(archer->hasShot);
    // hasShot is still false, so the Archer is free to walk this turn.
    archer->AutoMove();
    // Leaves time for an arrow to land, so that the Warrior's survival really means none was
    // fired.
    Seconds(0.5f);

    EXPECT_FALSE(warrior->dying);
    ASSERT_TRUE(archer->cell);
    EXPECT_TRUE(Contains({{3, 2}, {2, 3}, {4, 3}}, archer->cell->point)) << archer->cell->point;
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(EnemiesTest, ArrowPointsAlongItsLine) {
    engine::Transform& arrow = engine.CreateObject("arrow")->transform();
    // Angles turn counterclockwise from North: West is 90, South 180 and East 270.
    const std::vector<std::pair<BoardPoint, float>> cases = {
        {{1, 3}, 90}, {{5, 3}, 270}, {{3, 1}, 180}, {{3, 6}, 0}};
    for (const auto& [to, angle] : cases) {
        // An angle no case expects, so a call that left the arrow alone would be noticed.
        arrow.localEulerAngles.z = -1;
        Archer::SetArrowRotation(arrow, {3, 3}, to);
        EXPECT_EQ(arrow.localEulerAngles.z, angle) << to;
    }
}

TEST_F(EnemiesTest, ArcherInItsFirstTurnNeitherShootsNorMoves) {
    Actor* archer = Put(ActorType::Archer, {0, 0});
    archer->firstTurn = true;
    Actor* target = Put(ActorType::Warrior, {0, 5});
    Put(ActorType::Warrior, {5, 5});  // out of line, so the band survives the shot

    EnemyPhase();
    EXPECT_FALSE(target->dying);
    EXPECT_EQ(ActorAt({0, 0}), archer);

    // The first phase used up firstTurn, so now the Archer shoots, and having shot it stays where
    // it is.
    EnemyPhase();
    EXPECT_TRUE(target->dying);
    EXPECT_EQ(ActorAt({0, 0}), archer);
}

// turnCounter goes 1, 2, 0. Purple at 2 announces that the next move will split, and the split
// starts the count and the colour over.
TEST_F(EnemiesTest, GooTurnsPurpleThenSplitsOnEveryThirdMove) {
    auto* goo = Put<Goo>(ActorType::Goo, {3, 3});

    goo->AutoMove();
    EXPECT_EQ(goo->turnCounter, 1);
    EXPECT_EQ(goo->spriteColor, Constants::korrinGrey);

    goo->AutoMove();
    EXPECT_EQ(goo->turnCounter, 2);
    EXPECT_EQ(goo->spriteColor, Constants::korrinPurple());
    EXPECT_EQ(CountOf(ActorType::Goo), 1);

    goo->AutoMove();
    EXPECT_EQ(goo->turnCounter, 0);
    EXPECT_EQ(goo->spriteColor, Constants::korrinGrey);
    // The Goo itself and two new ones, which start at 0 and still have their first turn to wait
    // out.
    EXPECT_EQ(CountOf(ActorType::Goo), 3);
    EXPECT_EQ(SoundCount("goo-spawn"), 1);
    for (const auto& ref : board()->units) {
        auto* other = dynamic_cast<Goo*>(ref.get());
        if (!other || other == goo) continue;
        EXPECT_EQ(other->turnCounter, 0);
        EXPECT_TRUE(other->firstTurn);
    }
}

TEST_F(EnemiesTest, GooSplittingInACornerFillsItsLastFreeNeighbour) {
    auto* goo = Put<Goo>(ActorType::Goo, {0, 0});
    Put(ActorType::Orc, {1, 0});
    // Stands in for two earlier moves, so the next one splits.
    goo->turnCounter = 2;
    logged.clear();

    goo->AutoMove();

    EXPECT_EQ(KindAt({0, 1}), ActorType::Goo);
    EXPECT_EQ(CountOf(ActorType::Goo), 2);
    EXPECT_EQ(ActorAt({0, 0}), goo);
    // The split took (0, 1), the last free neighbour, and it comes before the step, so the Goo
    // then has nowhere to go.
    EXPECT_TRUE(Logged("goo found no move"));
}

TEST_F(EnemiesTest, GooSplitsBeforeItAttacksAUnitBesideIt) {
    auto* goo = Put<Goo>(ActorType::Goo, {3, 3});
    Actor* warrior = Put(ActorType::Warrior, {4, 3});
    goo->turnCounter = 2;

    goo->AutoMove();

    EXPECT_EQ(ActorAt({4, 3}), goo);
    EXPECT_TRUE(warrior->dying);
    EXPECT_EQ(CountOf(ActorType::Goo), 3);
    // The order of the sounds shows the order of events: first the split, then the attack within
    // the same move.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"goo-spawn", "goo"}));
}

TEST_F(EnemiesTest, DwarfShieldsNeighbouringEnemiesButNoDwarf) {
    Actor* dwarf = Put(ActorType::Dwarf, {3, 3});
    Actor* other = Put(ActorType::Dwarf, {2, 3});
    Actor* orc = Put(ActorType::Orc, {4, 4});
    Actor* warrior = Put(ActorType::Warrior, {3, 4});
    EXPECT_FALSE(orc->isShielded);  // a new Dwarf shields from the next frame
    Frames(1);

    EXPECT_TRUE(orc->isShielded);
    EXPECT_FALSE(dwarf->isShielded);
    EXPECT_FALSE(other->isShielded);
    EXPECT_FALSE(warrior->isShielded);

    orc->SetShielded(false);
    warrior->SetShielded(true);
    // Both flags were just set wrong by hand. The recheck works them out afresh from where the
    // Dwarfs stand, so it gives shields and takes them away.
    Dwarf::RecheckBuffs();
    EXPECT_TRUE(orc->isShielded);
    EXPECT_FALSE(warrior->isShielded);
}

TEST_F(EnemiesTest, DwarfThreatensItsEightNeighboursThatHoldNoEnemy) {
    Enemy* dwarf = PutEnemy(ActorType::Dwarf, {3, 3});
    Put(ActorType::Orc, {4, 4});
    Put(ActorType::Warrior, {2, 2});
    // Seven of the eight neighbours, counterclockwise from East; the missing one is North-East,
    // where the Orc stands.
    EXPECT_EQ(dwarf->GetEnemyAttacks(),
              (Points{{4, 3}, {3, 4}, {2, 4}, {2, 3}, {2, 2}, {3, 2}, {4, 2}}));
}

TEST_F(EnemiesTest, DwarfMovesWhereItShieldsMostTheEarlierCellOnATie) {
    // (1, 1) and (1, 0) both touch the Imp; (1, 1) comes first.
    Enemy* dwarf = PutEnemy(ActorType::Dwarf, {2, 1});
    Put(ActorType::Imp, {0, 0});
    dwarf->AutoMove();
    EXPECT_EQ(ActorAt({1, 1}), dwarf);

    // With nobody to shield it takes its first free cell, East.
    Enemy* alone = PutEnemy(ActorType::Dwarf, {5, 3});
    alone->AutoMove();
    EXPECT_EQ(ActorAt({6, 3}), alone);
}

TEST_F(EnemiesTest, DwarfNeverReturnsToTheCellItLastAttackedFrom) {
    auto* dwarf = Put<Dwarf>(ActorType::Dwarf, {3, 3});
    Actor* warrior = Put(ActorType::Warrior, {4, 3});

    dwarf->AutoMove();
    ASSERT_EQ(ActorAt({4, 3}), dwarf);
    EXPECT_TRUE(warrior->dying);
    // An attack records the cell it started from, which the next move then avoids.
    EXPECT_EQ(dwarf->lastPoint, (BoardPoint{3, 3}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"heavy-hit"}));

    // (3, 3) would shield both Orcs, but (3, 2) shields them as well.
    Put(ActorType::Orc, {2, 3});
    Put(ActorType::Orc, {2, 2});
    dwarf->AutoMove();
    // Counterclockwise from East, (3, 3) to the West comes before (3, 2) to the South-West. Both
    // shield two Orcs, so without the rule the tie would have gone to (3, 3).
    EXPECT_EQ(ActorAt({3, 2}), dwarf);
}

TEST_F(EnemiesTest, KillingTheOnlyDwarfDropsItsShieldsOnTheNextFrame) {
    Actor* dwarf = Put(ActorType::Dwarf, {3, 3});
    Actor* orc = Put(ActorType::Orc, {4, 3});
    Frames(1);
    ASSERT_TRUE(orc->isShielded);

    dwarf->Kill();
    // Kill does not touch the shield itself, so an Orc struck in the same frame would still be
    // protected.
    EXPECT_TRUE(orc->isShielded);
    Frames(1);

    EXPECT_FALSE(orc->isShielded);
}

}  // namespace
