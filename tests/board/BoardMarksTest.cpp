/*
 * Plays a Warrior's turn through clicks and pointer moves, and after each step compares the cells
 * BoardMarks lists for a kind with an exact set of points. The points are sorted by y and then x
 * first, so the expected lists run from the lowest row up and don't depend on the order BoardMarks
 * gives.
 */
#include <algorithm>
#include <vector>

#include "../match/MatchFixture.h"
#include "board/BoardMarks.h"

namespace {

using Kind = BoardMarks::Kind;
using Points = std::vector<BoardPoint>;

// Which cells carry which mark as a turn is played and taken back.
class BoardMarksTest : public MatchFixture {
  protected:
    void SetUp() override { StartLevel(1); }
    Points Marked(Kind kind) {
        // The component is looked up again on each call, so no pointer to it is kept between
        // steps.
        const auto* marks = board()->gameObject().GetComponent<BoardMarks>();
        Points points;
        if (!marks) return points;
        for (const KorrinCell* c : marks->Marked(kind))
            points.push_back(c->point);
        std::sort(points.begin(), points.end(),
                  [](BoardPoint a, BoardPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        return points;
    }
    // Goes from cell to world to screen position, as the input feed takes screen coordinates; the
    // frame lets the game take up the new pointer position.
    void Hover(int x, int y) {
        const engine::Vec3 screen =
            engine::Camera::main()->WorldToScreenPoint(board()->CellWorldPosition({x, y}));
        engine.inputFeed.SetPointer({screen.x, screen.y});
        Frames(1);
    }
};

TEST_F(BoardMarksTest, MarksFollowTheSelectionTheMoveTheAimAndTheTakeBack) {
    Click(4, 1);
    EXPECT_EQ(Marked(Kind::Selected), (Points{{4, 1}}));
    // Two steps every way, less the unit's own cell, the other Warrior's and the board's edge.
    EXPECT_EQ(
        Marked(Kind::Move),
        (Points{{3, 0}, {4, 0}, {5, 0}, {2, 1}, {3, 1}, {5, 1}, {6, 1}, {3, 2}, {4, 2}, {5, 2}}));
    EXPECT_TRUE(Marked(Kind::Target).empty());

    Click(3, 1);
    EXPECT_TRUE(Marked(Kind::Selected).empty());
    EXPECT_TRUE(Marked(Kind::Move).empty());
    // From (3, 1) these are the four side neighbours. (4, 1) is among them because the Warrior has
    // just left it.
    EXPECT_EQ(Marked(Kind::Target), (Points{{3, 0}, {2, 1}, {4, 1}, {3, 2}}));
    Hover(3, 2);
    // Aiming at (3, 2), straight above the unit, also strikes the cell on either side of it.
    EXPECT_EQ(Marked(Kind::Strike), (Points{{2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(Marked(Kind::Hover), (Points{{3, 2}}));

    // A click with 1 as its third argument takes the turn back. Hover isn't in the list below, as
    // it follows the pointer and not the turn.
    Click(3, 1, 1);
    for (const Kind kind : {Kind::Selected, Kind::Move, Kind::Target, Kind::Strike}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_TRUE(Marked(kind).empty());
    }
}

TEST_F(BoardMarksTest, NoCellIsMarkedUnderThePointerWhileAPopupIsUp) {
    Hover(1, 1);
    EXPECT_EQ(Marked(Kind::Hover), (Points{{1, 1}}));
    PopupManager::Instance()->ShowPopupOneButton("Hello", nullptr, false);
    Frames(1);
    EXPECT_TRUE(Marked(Kind::Hover).empty());
}

}  // namespace
