#include "MatchFixture.h"
#include "board/KorrinCell.h"

namespace {

class ThreatHoldTest : public MatchFixture {
  protected:
    BoardPoint FirstEnemy() {
        for (int y = 0; y < Board::height; ++y) {
            for (int x = 0; x < Board::width; ++x) {
                KorrinCell* cell = Board::Instance()->CellAt({x, y});
                if (cell && cell->isOccupied() && cell->hasEnemyUnit()) return {x, y};
            }
        }
        ADD_FAILURE() << "no enemy on the board";
        return {};
    }
    void PointAt(BoardPoint p) {
        const engine::Vec3 world = Board::Instance()->CellWorldPosition(p);
        const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        engine.inputFeed.SetPointer({screen.x, screen.y});
    }
};

// Holding either button over an enemy shows the cells it threatens, for as long as it is held:
// the secondary is what a long press on a touch screen holds.
TEST_F(ThreatHoldTest, EitherButtonHeldOverAnEnemyShowsItsThreats) {
    for (int button : {0, 1}) {
        SCOPED_TRACE(button == 0 ? "primary" : "secondary");
        StartLevel(1);
        const BoardPoint enemy = FirstEnemy();
        PointAt(enemy);
        Frames(1);
        EXPECT_TRUE(Board::Instance()->icons.empty()) << "the pointer alone shows nothing";
        engine.inputFeed.SetButton(button, true);
        Frames(2);
        EXPECT_FALSE(Board::Instance()->icons.empty());
        EXPECT_EQ(Board::Instance()->iconPoint, enemy);
        engine.inputFeed.SetButton(button, false);
        Frames(1);
        EXPECT_EQ(Board::Instance()->selectedCell.get(), nullptr);
    }
}

}  // namespace
