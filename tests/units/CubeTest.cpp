/*
 * Follows a Cube through attacking, dying and splitting. A killed Cube leaves the board at once,
 * and a moment later new Cubes appear on its free orthogonal neighbours. Those start with
 * splitFirstTurn set, which keeps them still and shows them in a plainer colour until
 * ClearSplitFirstTurn runs, as it does by the end of the next enemy phase. Tests about ordinary
 * movement therefore clear the flag first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DarkEnemyFixture.h"
#include "board/Constants.h"
#include "support/MatchSettings.h"
#include "units/Cube.h"

namespace {

class CubeTest : public DarkEnemyFixture {
  protected:
    // A Cube that has been on the board since the floor began, as generation leaves it.
    Cube* PutCube(BoardPoint p) {
        auto* cube = Put<Cube>(ActorType::Cube, p);
        // A newly put Cube still has splitFirstTurn set, and AutoMove would do nothing with it.
        if (cube) cube->ClearSplitFirstTurn();
        return cube;
    }

    // Gathers the Cubes now among the board's units. A killed Cube drops out straight away, so a
    // count of 0 after Kill means that the split has not happened yet.
    std::vector<Cube*> Cubes() {
        std::vector<Cube*> cubes;
        for (const auto& ref : board()->units) {
            if (auto* cube = dynamic_cast<Cube*>(ref.get())) cubes.push_back(cube);
        }
        return cubes;
    }
};

TEST_F(CubeTest, ShowsPlainGreenUntilItsSplitTurnIsOver) {
    auto* cube = Put<Cube>(ActorType::Cube, {3, 3});
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->actorSpriteName, "ice-cube");
    EXPECT_EQ(cube->spriteColor, Constants::korrinGreen() * 1.5f);
    EXPECT_TRUE(cube->splitFirstTurn);
    // spriteColor already holds the brighter colour; the renderer shows the plain one until the
    // flag is cleared.
    EXPECT_EQ(cube->spriteRenderer->color, Constants::korrinGreen());

    cube->ClearSplitFirstTurn();

    EXPECT_FALSE(cube->splitFirstTurn);
    EXPECT_EQ(cube->spriteRenderer->color, Constants::korrinGreen() * 1.5f);
}

// Board order goes row by row from the bottom, left to right within a row: South, West, East,
// North. Nothing wraps, so (7, 3) has no East neighbour.
TEST_F(CubeTest, ThreatensItsOrthogonalNeighboursThatHoldNoEnemyInBoardOrder) {
    const std::vector<std::pair<BoardPoint, Points>> cases = {
        {{3, 3}, {{3, 2}, {4, 3}, {3, 4}}},  // the Orc West of it is left out
        {{0, 0}, {{1, 0}, {0, 1}}},
        {{7, 3}, {{7, 2}, {6, 3}, {7, 4}}},
    };
    Put(ActorType::Orc, {2, 3});
    for (const auto& [at, expected] : cases) {
        SCOPED_TRACE(at.ToString());
        Cube* cube = PutCube(at);
        EXPECT_EQ(cube->GetEnemyAttacks(), expected);
        Remove(cube);
    }
}

TEST_F(CubeTest, AttacksAPlayerUnitBesideIt) {
    Cube* cube = PutCube({3, 3});
    Actor* south = Put(ActorType::Warrior, {3, 2});
    Actor* east = Put(ActorType::Warrior, {4, 3});

    cube->AutoMove();

    // South comes before East in board order. The Cube attacks by moving onto its victim's cell,
    // so one move takes one unit.
    EXPECT_EQ(ActorAt({3, 2}), cube);
    EXPECT_TRUE(south->dying);
    EXPECT_FALSE(east->dying);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"goo"}));
}

TEST_F(CubeTest, BoxedInItLogsItsLine) {
    Cube* cube = PutCube({0, 0});
    Put(ActorType::Orc, {1, 0});
    // With (1, 0) also taken the Cube is stuck: (1, 1) is free, but a Cube does not step
    // diagonally.
    Put(ActorType::Orc, {0, 1});
    logged.clear();

    cube->AutoMove();

    EXPECT_EQ(ActorAt({0, 0}), cube);
    EXPECT_TRUE(Logged("cube found no move"));
}

TEST_F(CubeTest, FreshFromASplitItDoesNotMoveEvenBesideAUnit) {
    // Uses Put rather than PutCube to keep splitFirstTurn set.
    auto* cube = Put<Cube>(ActorType::Cube, {3, 3});
    Actor* warrior = Put(ActorType::Warrior, {4, 3});

    cube->AutoMove();

    EXPECT_EQ(ActorAt({3, 3}), cube);
    EXPECT_FALSE(warrior->dying);
}

TEST_F(CubeTest, KilledInACornerItSplitsIntoTwoCubesALittleLater) {
    Cube* cube = PutCube({0, 0});

    cube->Kill();
    EXPECT_EQ(Cubes().size(), 0u);
    // The split waits 0.1 s of game time.
    Seconds(0.05f);
    EXPECT_EQ(Cubes().size(), 0u);
    // Now 0.25 s have passed since the kill, beyond the 0.1 s wait.
    Seconds(0.2f);

    EXPECT_EQ(KindAt({1, 0}), ActorType::Cube);
    EXPECT_EQ(KindAt({0, 1}), ActorType::Cube);
    ASSERT_EQ(Cubes().size(), 2u);
    for (Cube* split : Cubes()) {
        EXPECT_TRUE(split->splitFirstTurn);
        EXPECT_TRUE(split->firstTurn);
        EXPECT_EQ(split->spriteRenderer->color, Constants::korrinGreen());
    }
    // One sound covers both new Cubes.
    EXPECT_EQ(SoundCount("goo-spawn"), 1);
}

TEST_F(CubeTest, SplitsOnlyOntoFreeNeighbours) {
    Cube* cube = PutCube({3, 3});
    Put(ActorType::Orc, {4, 3});
    Put(ActorType::Orc, {3, 4});
    Put(ActorType::Warrior, {2, 3});

    cube->Kill();
    Seconds(0.5f);

    ASSERT_EQ(Cubes().size(), 1u);
    // The other three neighbours are taken, and a split passes over an occupied cell whoever
    // stands there.
    EXPECT_EQ(KindAt({3, 2}), ActorType::Cube);
}

TEST_F(CubeTest, CubesSplitOffInThePlayersTurnWaitOutTheNextEnemyPhase) {
    Cube* cube = PutCube({0, 0});
    cube->Kill();
    Seconds(0.5f);
    const std::vector<Cube*> split = Cubes();
    ASSERT_EQ(split.size(), 2u);
    // Remembers where each Cube stood, in the order of split, to compare after each phase.
    std::vector<BoardPoint> before;
    for (Cube* c : split)
        before.push_back(c->cell->point);

    // The first phase holds the new Cubes in place and clears their flags, so they can move in the
    // second.
    EnemyPhase();
    for (size_t i = 0; i < split.size(); ++i) {
        EXPECT_EQ(split[i]->cell->point, before[i]);
        EXPECT_FALSE(split[i]->splitFirstTurn);
        EXPECT_EQ(split[i]->spriteRenderer->color, Constants::korrinGreen() * 1.5f);
    }

    // Each has a free cell to go to now.
    EnemyPhase();
    for (size_t i = 0; i < split.size(); ++i)
        EXPECT_NE(split[i]->cell->point, before[i]);
}

TEST_F(CubeTest, EveryCubeOfAGeneratedFloorStartsReadyInItsOwnColour) {
    MatchSettings practice(GameMode::Practice, true);
    practice.practiceRank = 30;
    Load(practice);

    const std::vector<Cube*> cubes = Cubes();
    // Without a Cube on the floor the loop below would check nothing.
    ASSERT_FALSE(cubes.empty());
    for (Cube* cube : cubes) {
        EXPECT_FALSE(cube->splitFirstTurn);
        EXPECT_EQ(cube->spriteRenderer->color, Constants::korrinGreen() * 1.5f);
    }
}

}  // namespace
