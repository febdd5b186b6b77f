#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/grid/GridMap.h"
#include "engine/grid/GridPoint.h"
#include "engine/grid/GridSearch.h"
#include "engine/grid/RectGrid.h"

using engine::GridMap;
using engine::GridPoint;
using engine::RectGrid;

namespace {

// A board drawn as text, top row first as on screen: '#' is a blocked cell, anything else open.
class Layout {
  public:
    explicit Layout(std::vector<std::string> rows) : rows_(std::move(rows)) {}

    int Width() const { return static_cast<int>(rows_.front().size()); }
    int Height() const { return static_cast<int>(rows_.size()); }
    bool Open(GridPoint p) const { return rows_[Height() - 1 - p.y][p.x] != '#'; }
    auto Predicate() const {
        return [this](GridPoint p) { return Open(p); };
    }

  private:
    std::vector<std::string> rows_;
};

std::vector<GridPoint> Path(GridPoint from, GridPoint to, const Layout& layout) {
    return engine::FindPath(from, to, layout.Width(), layout.Height(), layout.Predicate());
}

std::vector<GridPoint> Flood(GridPoint from, int range, const Layout& layout) {
    return engine::PointsInCostRange(from, range, layout.Width(), layout.Height(),
                                     layout.Predicate());
}

const auto kAllOpen = [](GridPoint) { return true; };

// Every consecutive pair one orthogonal step apart, every cell inside and open.
void ExpectWalkable(const std::vector<GridPoint>& path, const Layout& layout) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        const GridPoint p = path[i];
        ASSERT_TRUE(p.x >= 0 && p.x < layout.Width() && p.y >= 0 && p.y < layout.Height()) << p;
        if (i > 0 && i + 1 < path.size()) {
            EXPECT_TRUE(layout.Open(p)) << p;
        }
        if (i > 0) {
            EXPECT_EQ(engine::Distance(path[i - 1], p), 1) << path[i - 1] << " " << p;
        }
    }
}

std::vector<GridPoint> Sorted(std::vector<GridPoint> points) {
    std::sort(points.begin(), points.end(),
              [](GridPoint a, GridPoint b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
    return points;
}

}  // namespace

TEST(GridPointTest, ArithmeticDistanceAndText) {
    const GridPoint a{3, 4};
    const GridPoint b{-2, 7};
    EXPECT_EQ(a + b, (GridPoint{1, 11}));
    EXPECT_EQ(a - b, (GridPoint{5, -3}));
    EXPECT_EQ((a + GridPoint{1, 0} * 2), (GridPoint{5, 4}));
    EXPECT_NE(a, (GridPoint{4, 3}));
    EXPECT_EQ(engine::Distance(a, b), 8);
    EXPECT_EQ(engine::Distance(b, a), 8);
    EXPECT_EQ(engine::Distance(a, a), 0);
    EXPECT_EQ(a.ToString(), "(3, 4)");
    EXPECT_EQ(b.ToString(), "(-2, 7)");
}

TEST(RectGridTest, ContainsAtAndSet) {
    RectGrid<int> grid(8, 8);
    int cell = 42;
    grid.Set({7, 0}, &cell);
    EXPECT_EQ(grid.At({7, 0}), &cell);
    EXPECT_EQ(grid.At({0, 7}), nullptr);  // on the grid, nothing set
    for (GridPoint off : {GridPoint{-1, 0}, GridPoint{8, 0}, GridPoint{0, -1}, GridPoint{0, 8}}) {
        EXPECT_FALSE(grid.Contains(off)) << off;
        EXPECT_EQ(grid.At(off), nullptr) << off;
        grid.Set(off, &cell);  // ignored, and must not land on some other cell
    }
    for (GridPoint p : grid.Points()) {
        EXPECT_TRUE(grid.Contains(p));
        const int* expected = p == GridPoint{7, 0} ? &cell : nullptr;
        EXPECT_EQ(grid.At(p), expected) << p;
    }
}

TEST(RectGridTest, PointsRunRowByRowFromTheBottom) {
    const RectGrid<int> grid(3, 2);
    const std::vector<GridPoint> expected{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    EXPECT_EQ(grid.Points(), expected);

    const RectGrid<int> board(8, 8);
    ASSERT_EQ(board.Points().size(), 64u);
    EXPECT_EQ(board.Points()[8], (GridPoint{0, 1}));
    EXPECT_EQ(board.Points().back(), (GridPoint{7, 7}));
}

TEST(RectGridTest, WrapTakesTheMathematicalRemainder) {
    const RectGrid<int> grid(8, 8);
    const std::array<std::pair<int, int>, 8> cases{
        {{-1, 7}, {-2, 6}, {8, 0}, {9, 1}, {16, 0}, {0, 0}, {7, 7}, {-8, 0}}};
    for (auto [in, out] : cases) {
        EXPECT_EQ(grid.Wrap({in, 3}), (GridPoint{out, 3})) << in;
        EXPECT_EQ(grid.Wrap({3, in}), (GridPoint{3, out})) << in;
    }
    // Each axis by its own size.
    const RectGrid<int> wide(5, 3);
    EXPECT_EQ(wide.Wrap({-1, -1}), (GridPoint{4, 2}));
    EXPECT_EQ(wide.Wrap({5, 3}), (GridPoint{0, 0}));
}

TEST(GridMapTest, CentresTheGridAndMapsBack) {
    // An even grid has its middle between two cells.
    const GridMap map({121.0f, 110.0f}, 8, 8);
    EXPECT_FLOAT_EQ(map.PointToPosition({0, 0}).x, -3.5f * 121.0f);
    EXPECT_FLOAT_EQ(map.PointToPosition({0, 0}).y, -3.5f * 110.0f);
    EXPECT_FLOAT_EQ(map.PointToPosition({7, 7}).x, 3.5f * 121.0f);
    EXPECT_FLOAT_EQ(map.PointToPosition({4, 3}).x, 0.5f * 121.0f);
    EXPECT_FLOAT_EQ(map.PointToPosition({4, 3}).y, -0.5f * 110.0f);
    EXPECT_FLOAT_EQ(map.PointToPosition({4, 3}).z, 0.0f);

    for (int y = -1; y <= 8; ++y) {
        for (int x = -1; x <= 8; ++x) {
            const GridPoint p{x, y};
            const engine::Vec3 centre = map.PointToPosition(p);
            EXPECT_EQ(map.PositionToPoint(centre), p);
            // Anywhere inside the cell, not only its centre.
            EXPECT_EQ(map.PositionToPoint(centre + engine::Vec3{-60.0f, 54.0f, 3.0f}), p);
            EXPECT_EQ(map.PositionToPoint(centre + engine::Vec3{60.0f, -54.0f, 0.0f}), p);
        }
    }
}

TEST(GridMapTest, OddGridAndOffsetCentre) {
    const GridMap map({10.0f, 20.0f}, 3, 5, {100.0f, -50.0f});
    const engine::Vec3 middle = map.PointToPosition({1, 2});
    EXPECT_FLOAT_EQ(middle.x, 100.0f);
    EXPECT_FLOAT_EQ(middle.y, -50.0f);
    EXPECT_FLOAT_EQ(map.PointToPosition({2, 4}).x, 110.0f);
    EXPECT_FLOAT_EQ(map.PointToPosition({2, 4}).y, -10.0f);
    // Beside the grid the nearest point lies off it too; the caller tests containment.
    EXPECT_EQ(map.PositionToPoint({130.0f, -50.0f, 0.0f}), (GridPoint{4, 2}));
}

TEST(GridMapTest, PositionsFarOffTheGridGiveTheFarthestPoints) {
    const GridMap map({10.0f, 10.0f}, 8, 8);
    const float huge = std::numeric_limits<float>::max();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::pair<engine::Vec3, GridPoint>> cases = {
        {{huge, -huge, 0}, {INT_MAX, INT_MIN}},
        {{-3e10f, 3e10f, 0}, {INT_MIN, INT_MAX}},
        {{nan, 5.0f, 0}, {0, 4}},
    };
    for (const auto& [position, point] : cases) {
        SCOPED_TRACE(::testing::Message() << position.x << ", " << position.y);
        EXPECT_EQ(map.PositionToPoint(position), point);
    }
}

TEST(GridMapTest, APositionFarOffTheGridStaysOffItOnItsSide) {
    // The script runner may point beyond the range of int (click 2147483647 0).
    const GridMap map({121.0f, 110.0f}, 8, 8);
    const GridPoint right = map.PositionToPoint({3e12f, 0.0f, 0.0f});
    EXPECT_GE(right.x, 8);
    EXPECT_EQ(right.y, 4);
    const GridPoint below = map.PositionToPoint({0.0f, -3e12f, 0.0f});
    EXPECT_LT(below.y, 0);
}

TEST(FindPathTest, OpenBoardGivesManhattanPlusOne) {
    const Layout open(std::vector<std::string>(8, "........"));
    const std::vector<std::pair<GridPoint, GridPoint>> cases{{{0, 0}, {7, 7}}, {{7, 7}, {0, 0}},
                                                             {{3, 4}, {3, 4}}, {{2, 5}, {3, 5}},
                                                             {{0, 7}, {7, 0}}, {{5, 1}, {1, 6}}};
    for (auto [from, to] : cases) {
        const auto path = Path(from, to, open);
        ASSERT_EQ(path.size(), static_cast<std::size_t>(engine::Distance(from, to) + 1))
            << from << " to " << to;
        EXPECT_EQ(path.front(), from);
        EXPECT_EQ(path.back(), to);
        ExpectWalkable(path, open);
        EXPECT_EQ(Path(from, to, open), path) << "the same search gives the same path";
    }
}

TEST(FindPathTest, GoesAroundAWall) {
    // Straight across is 5 steps; the wall forces the way over its top, along y = 7.
    const Layout layout({
        "........",
        "...#....",
        "...#....",
        "...#....",
        "...#....",
        "...#....",
        "...#....",
        "...#....",
    });
    const auto path = Path({1, 1}, {6, 1}, layout);
    ASSERT_EQ(path.size(), 18u);  // 6 up, 5 across, 6 down: 17 steps, 18 points
    EXPECT_EQ(path.front(), (GridPoint{1, 1}));
    EXPECT_EQ(path.back(), (GridPoint{6, 1}));
    ExpectWalkable(path, layout);
    EXPECT_NE(std::find(path.begin(), path.end(), GridPoint{3, 7}), path.end());
}

TEST(FindPathTest, EndsCountAsPassableButNothingElse) {
    // Both ends sit on blocked cells (say, the walker and its target), the way between is open.
    const Layout ends({
        "#..#",
    });
    EXPECT_EQ(Path({0, 0}, {3, 0}, ends).size(), 4u);

    // A blocked cell on the only way cannot be walked through, even when it is next to the goal.
    const Layout corridor({
        "..#.",
    });
    EXPECT_TRUE(Path({0, 0}, {3, 0}, corridor).empty());
}

TEST(FindPathTest, NoPathWhenWalledInOrOffTheGrid) {
    const Layout walled({
        "........",
        "........",
        "..###...",
        "..#.#...",
        "..###...",
        "........",
        "........",
        "........",
    });
    EXPECT_TRUE(Path({0, 0}, {3, 4}, walled).empty());
    EXPECT_TRUE(Path({3, 4}, {0, 0}, walled).empty());
    // Walls are orthogonal only: a diagonal gap is no way through.
    const Layout diagonal({
        "#.",
        ".#",
    });
    EXPECT_TRUE(Path({0, 0}, {1, 1}, diagonal).empty());

    EXPECT_TRUE(engine::FindPath({-1, 0}, {3, 3}, 8, 8, kAllOpen).empty());
    EXPECT_TRUE(engine::FindPath({3, 3}, {8, 3}, 8, 8, kAllOpen).empty());
}

TEST(PointsInCostRangeTest, BoxedInGivesOnlyTheStart) {
    // The start itself is occupied (by the walker), so it must count without being enterable.
    const Layout boxed({
        "........",
        "........",
        "...#....",
        "..###...",
        "...#....",
        "........",
        "........",
        "........",
    });
    EXPECT_EQ(Flood({3, 4}, 3, boxed), (std::vector<GridPoint>{{3, 4}}));
}

TEST(PointsInCostRangeTest, CorridorReachesTwoStepsRoundACornerOnly) {
    // From S the way goes East, then North. Behind the wall, (4, 1) lies just across the West
    // edge from S: a wrapping flood would find it.
    const Layout corridor({
        "#####",
        "#.#.#",
        "S.#..",
        "#####",
    });
    const GridPoint start{0, 1};
    const std::vector<std::pair<int, std::vector<GridPoint>>> cases{
        {0, {{0, 1}}},
        {1, {{0, 1}, {1, 1}}},  // (1, 2) touches S by its corner only
        {2, {{0, 1}, {1, 1}, {1, 2}}},
        {10, {{0, 1}, {1, 1}, {1, 2}}},
    };
    for (const auto& [range, expected] : cases) {
        const auto reached = Flood(start, range, corridor);
        ASSERT_FALSE(reached.empty()) << range;
        EXPECT_EQ(reached.front(), start) << range;
        EXPECT_EQ(Sorted(reached), Sorted(expected)) << range;
    }
}

TEST(PointsInCostRangeTest, OpenBoardIsTheManhattanDiamondCutAtTheEdges) {
    const std::vector<std::pair<GridPoint, int>> cases{
        {{3, 4}, 2}, {{0, 0}, 2}, {{7, 3}, 3}, {{5, 5}, 0}, {{0, 7}, 20}};
    for (auto [start, range] : cases) {
        const auto reached = engine::PointsInCostRange(start, range, 8, 8, kAllOpen);
        ASSERT_FALSE(reached.empty());
        EXPECT_EQ(reached.front(), start);
        std::vector<GridPoint> expected;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                if (engine::Distance(start, {x, y}) <= range) expected.push_back({x, y});
            }
        }
        // Sorting also shows each point comes once: a repeat would make the lists differ.
        EXPECT_EQ(Sorted(reached), expected) << start << " range " << range;
        // First reached means nearest first.
        for (std::size_t i = 1; i < reached.size(); ++i) {
            EXPECT_LE(engine::Distance(start, reached[i - 1]), engine::Distance(start, reached[i]));
        }
    }
}

TEST(PointsInCostRangeTest, NeverWrapsAndIgnoresAnOffGridStart) {
    const auto fromCorner = engine::PointsInCostRange({0, 0}, 1, 8, 8, kAllOpen);
    EXPECT_EQ(Sorted(fromCorner), (std::vector<GridPoint>{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_TRUE(engine::PointsInCostRange({8, 0}, 2, 8, 8, kAllOpen).empty());
    EXPECT_EQ(engine::PointsInCostRange({2, 2}, -1, 8, 8, kAllOpen),
              (std::vector<GridPoint>{{2, 2}}));
}
