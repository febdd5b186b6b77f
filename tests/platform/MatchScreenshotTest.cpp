#include "WindowFixture.h"
#include "board/Board.h"
#include "match/Game.h"
#include "match/MatchStart.h"
#include "screens/GameContent.h"

namespace {

// Tutorial level 1 drawn by the real window backend, once its cells have flown in.
class MatchScreenshotTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        GameContent::Register(engine, std::filesystem::path(TORVANE_SOURCE_DIR) / "assets");
        MatchStart::Begin(engine, MatchSettings::ForLevel(1));
        for (int i = 0; i < 200; ++i)
            engine.Step(1.0f / 60);
        Capture();
    }

    // The output pixel of a point in world units, offset from a cell's centre.
    std::pair<int, int> PixelOf(BoardPoint p, engine::Vec3 offset = {}) {
        const engine::Vec3 world = Board::Instance()->CellWorldPosition(p) + offset;
        const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        const float sx = static_cast<float>(width) / engine.screen.width;
        const float sy = static_cast<float>(height) / engine.screen.height;
        return {static_cast<int>(screen.x * sx), static_cast<int>(height - screen.y * sy)};
    }

    static bool Teal(Rgb c) { return c.g > c.r + 40 && c.b > c.r + 40; }
    static bool Dark(Rgb c) { return c.r < 40 && c.g < 40 && c.b < 40; }

    // Pixels near black in the middle of a cell, where a unit's picture sits.
    int DarkPixelsIn(BoardPoint p) {
        int n = 0;
        for (int dy = -18; dy <= 18; dy += 3) {
            for (int dx = -18; dx <= 18; dx += 3) {
                auto [x, y] = PixelOf(p, {static_cast<float>(dx), static_cast<float>(dy), 0});
                n += Dark(At(x, y));
            }
        }
        return n;
    }
};

TEST_F(MatchScreenshotTest, CellsSitWhereTheBoardsMapPutsThem) {
    for (BoardPoint p : Board::Instance()->grid.Points()) {
        // A corner of the cell, clear of any unit's picture.
        auto [x, y] = PixelOf(p, {26, -26, 0});
        EXPECT_TRUE(Teal(At(x, y))) << p.x << "," << p.y << " " << At(x, y);
    }
    // Between two cells lies the gap of a tenth of a cell.
    auto [gx, gy] = PixelOf({0, 0}, {Board::CELL_SIZE * 0.55f, 0, 0});
    EXPECT_FALSE(Teal(At(gx, gy))) << At(gx, gy);
}

TEST_F(MatchScreenshotTest, TheWarriorsCellsShowTheirPicture) {
    EXPECT_GT(DarkPixelsIn({4, 3}), 20);
    EXPECT_GT(DarkPixelsIn({4, 1}), 20);
    EXPECT_EQ(DarkPixelsIn({1, 1}), 0);
    EXPECT_EQ(DarkPixelsIn({6, 6}), 0);
}

}  // namespace
