/*
 * Exercises a cell through a running level: its neighbour lists, wrapping at the edges, colours,
 * pushes, strikes and clicks. Most tests put actors on known cells of level 1, call the cell or
 * click it, and let frames or seconds pass where an effect needs time. Effects that have no other
 * trace are read from the captured log. The test of the resting colour needs no board and sets the
 * world flag itself.
 */
#include <fmt/format.h>

#include <algorithm>

#include "../match/MatchFixture.h"
#include "board/Constants.h"
#include "board/ControlPoint.h"
#include "engine/render/SpriteRenderer.h"
#include "support/MatchSettings.h"

namespace {

class KorrinCellTest : public MatchFixture {
  protected:
    void SetUp() override { StartLevel(1); }
    KorrinCell* Cell(int x, int y) { return board()->CellAt({x, y}); }
};

using Points = std::vector<BoardPoint>;

// The lists follow the order of the direction lists, counter-clockwise from east, with points off
// the board left out. (0, 0) keeps only east, north-east and north.
TEST_F(KorrinCellTest, NeighbourListsKeepTheirOrderAndStopAtTheEdges) {
    EXPECT_EQ(Cell(0, 0)->GetMainPoints(), (Points{{1, 0}, {0, 1}}));
    EXPECT_EQ(Cell(0, 0)->GetDiagonalPoints(), (Points{{1, 1}}));
    EXPECT_EQ(Cell(0, 0)->GetMainAndDiagonalPoints(), (Points{{1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(Cell(7, 7)->GetMainPoints(), (Points{{6, 7}, {7, 6}}));
    EXPECT_EQ(Cell(3, 4)->GetMainAndDiagonalPoints(),
              (Points{{4, 4}, {4, 5}, {3, 5}, {2, 5}, {2, 4}, {2, 3}, {3, 3}, {4, 3}}));
}

// Coordinates wrap by the board's width of 8: -1 becomes 7, 8 becomes 0 and -2 becomes 6. Points
// already on the board stay, so (-1, 0) and (7, 0) end up as the same point twice.
TEST_F(KorrinCellTest, ReflectionsWrapEveryPointAndKeepDuplicates) {
    EXPECT_EQ(KorrinCell::AddReflections({{-1, 3}, {8, 8}, {3, -2}, {4, 4}}),
              (Points{{7, 3}, {0, 0}, {3, 6}, {4, 4}}));
    EXPECT_EQ(KorrinCell::AddReflections({{-1, 0}, {7, 0}}), (Points{{7, 0}, {7, 0}}));
}

// Off the board, a point is dropped and not wrapped as in AddReflections, so the result can be
// shorter than the input. Repeats are kept in their place.
TEST_F(KorrinCellTest, ToCellsSkipsPointsOffTheBoard) {
    auto cells = KorrinCell::ToCells({{2, 2}, {8, 2}, {2, 2}});
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0], Cell(2, 2));
    EXPECT_EQ(cells[1], Cell(2, 2));
    EXPECT_TRUE(KorrinCell::ToCells({}).empty());
    EXPECT_EQ(KorrinCell::CellIfExists({-1, 5}), nullptr);
    EXPECT_EQ(KorrinCell::CellIfExists({0, 7}), Cell(0, 7));
}

TEST_F(KorrinCellTest, AdjacentEnemyPointsListOnlyEnemiesAndObjects) {
    // (4, 4) touches the Orcs at (3, 5), (4, 5), (5, 5), (3, 3), (5, 3) and the Warrior at (4, 3).
    EXPECT_EQ(Cell(4, 4)->AdjacentEnemyPoints(), (Points{{5, 5}, {4, 5}, {3, 5}, {3, 3}, {5, 3}}));
    EXPECT_TRUE(Cell(4, 0)->AdjacentEnemyPoints().empty());
    // A Barracks is an object and no fighter, yet it must be listed from the moment it is spawned.
    board()->SpawnActor(ActorType::Barracks, Cell(3, 0));
    EXPECT_EQ(Cell(4, 0)->AdjacentEnemyPoints(), (Points{{3, 0}}));
}

// The second colour asks for no fade time, but a fade of one second is still running. The cell
// must not jump to it, and must have reached it by the time the first fade would end.
TEST_F(KorrinCellTest, ASecondColourDuringAFadeBendsItAndArrivesWhenTheFadeEnds) {
    KorrinCell* cell = Cell(0, 0);
    const engine::Color c1{1, 0, 0, 1}, c2{0, 0, 1, 1};
    cell->SetColor(c1, 1);
    cell->SetColor(c2, 0);
    Frames(2);
    EXPECT_NE(cell->color(), c2);
    Seconds(1.05f);
    EXPECT_EQ(cell->color(), c2);
}

TEST_F(KorrinCellTest, CreatedActorsAndTerrainShareOneNameCounter) {
    // The counter is read before anything is made, so the unit takes this number and the terrain
    // the next. Swapping the two creations would swap the numbers.
    const int next = KorrinCell::nextUniqueId;
    Actor* unit = board()->SpawnActor(ActorType::Orc, Cell(0, 0));
    CellTerrain* spawner = Cell(1, 0)->AddNewTerrain<ControlPoint>();
    EXPECT_EQ(unit->gameObject().name, "Unit " + std::to_string(next));
    EXPECT_EQ(spawner->gameObject().name, "Terrain " + std::to_string(next + 1));
}

TEST_F(KorrinCellTest, PushWrapsAcrossTheEdgeAndKillsWhatStoodThere) {
    Actor* orc = board()->SpawnActor(ActorType::Orc, Cell(7, 6));
    Actor* victim = board()->SpawnActor(ActorType::Orc, Cell(0, 6));
    // The actor is destroyed once its death has played, which would leave the raw pointer
    // dangling. The reference turns empty instead, so it alone can be tested after the wait.
    engine::Ref<Actor> victimRef(victim);
    // (7, 6) pushed by (1, 0) leads to (8, 6), which wraps to (0, 6). The pushed Orc takes the
    // cell at once, while its victim is still dying.
    Cell(7, 6)->Push({1, 0});
    EXPECT_EQ(Cell(0, 6)->actor.get(), orc);
    EXPECT_TRUE(victim->dying);
    Seconds(1.2f);
    EXPECT_FALSE(victimRef);
}

// The shield stops the death but not the flash: the cell turns red at once and has faded back to
// its own colour after 1.1 seconds.
TEST_F(KorrinCellTest, AStrikeFlashesAShieldedEnemyAndLeavesItStanding) {
    Actor* orc = ActorAt(5, 3);
    orc->SetShielded(true);
    Cell(5, 3)->AttackCell();
    EXPECT_FALSE(orc->dying);
    EXPECT_EQ(Cell(5, 3)->color(), Constants::korrinRed());
    Seconds(1.1f);
    EXPECT_EQ(Cell(5, 3)->color(), Cell(5, 3)->defaultColor);
}

// 7 is the number of no kind, so the call has to return null and log the number it was given.
TEST_F(KorrinCellTest, UnknownKindLogsItsLineAndMakesNothing) {
    EXPECT_EQ(board()->SpawnActor(static_cast<ActorType>(7), Cell(0, 0)), nullptr);
    EXPECT_TRUE(Logged("Actortype 7 not defined in grid.spawnactor"));
}

TEST(ConstantsTest, RestingColourDependsOnTheWorld) {
    // korrinBlue reads the flag when it is called, so the dark colour is stored before the flag
    // changes. The flag is left at false for whatever runs next.
    MatchSettings::Current().darkWorld = true;
    const engine::Color dark = Constants::korrinBlue();
    MatchSettings::Current().darkWorld = false;
    EXPECT_EQ(dark, (engine::Color{87 / 255.0f, 76 / 255.0f, 80 / 255.0f, 1}));
    EXPECT_EQ(Constants::korrinBlue(), (engine::Color{0, 0.5f, 0.5f, 0.5f}));
}

}  // namespace

namespace {

TEST_F(KorrinCellTest, APointerClickOnACellIsLoggedWhereItLiesAndBouncesTheCell) {
    // A ready Warrior, an empty cell, an enemy: every click that reaches a cell counts.
    for (BoardPoint p : Points{{4, 1}, {0, 7}, {3, 5}}) {
        SCOPED_TRACE(p.ToString());
        // Clearing the log ties the search below to this click and not to an earlier one.
        logged.clear();
        Click(p.x, p.y);
        const std::string clicked = "x" + std::to_string(p.x) + ", y" + std::to_string(p.y);
        // The cell's line, such as "x4, y1", must be followed directly by its world position. Both
        // asserts are needed before at + 1 is read, as either line could be absent.
        const auto at = std::find(logged.begin(), logged.end(), clicked);
        ASSERT_NE(at, logged.end());
        ASSERT_NE(at + 1, logged.end());
        const engine::Vec3 world = board()->CellWorldPosition(p);
        EXPECT_EQ(*(at + 1), fmt::format("({:.1f}, {:.1f}, {:.1f})", world.x, world.y, world.z));

        engine::Transform& t = Cell(p.x, p.y)->transform();
        // After three frames the bounce is under way, equally in both directions; after the longer
        // wait the scale must be back to exactly 1.
        Frames(3);
        EXPECT_GT(t.localScale.x, 1.0f);
        EXPECT_FLOAT_EQ(t.localScale.x, t.localScale.y);
        Seconds(1.1f);
        EXPECT_EQ(t.localScale, (engine::Vec3{1, 1, 1}));
        Click(p.x, p.y, 1);  // leaves nothing selected for the next click
    }
}

TEST_F(KorrinCellTest, AClickBesideTheBoardOrByKeyboardIsNoCellClick) {
    Click(-1, 0);
    // Each input is held for a frame and then let go, since a press set and cleared between two
    // frames would go unseen. Moving the focus first gives Submit the chance to press something.
    engine.inputFeed.SetAxis("Horizontal", 1);
    Frames(1);
    engine.inputFeed.SetAxis("Horizontal", 0);
    engine.inputFeed.SetVirtualButton("Submit", true);
    Frames(1);
    engine.inputFeed.SetVirtualButton("Submit", false);
    Frames(1);
    // A cell click's line begins with "x", so no such line means that neither the click beside the
    // board nor the key reached a cell.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) { return line.rfind("x", 0) == 0; }),
              0);
}

}  // namespace
