/*
 * Pins the direction offsets, the order of the direction lists, and the neighbours that come from
 * adding a list to a point. North raises y and east raises x, and the three lists run
 * counter-clockwise, the straight ones from east and the diagonal one from north-east. No board is
 * involved, so no point is dropped at an edge.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/BoardPoint.h"
#include "board/Directions.h"

TEST(DirectionsTest, NamedOffsets) {
    EXPECT_EQ(Directions::North, (BoardPoint{0, 1}));
    EXPECT_EQ(Directions::East, (BoardPoint{1, 0}));
    EXPECT_EQ(Directions::South, (BoardPoint{0, -1}));
    EXPECT_EQ(Directions::West, (BoardPoint{-1, 0}));
    EXPECT_EQ(Directions::NorthEast, (BoardPoint{1, 1}));
    EXPECT_EQ(Directions::NorthWest, (BoardPoint{-1, 1}));
    EXPECT_EQ(Directions::SouthWest, (BoardPoint{-1, -1}));
    EXPECT_EQ(Directions::SouthEast, (BoardPoint{1, -1}));
}

// Vectors compare element by element, so the same offsets in another order fail here.
TEST(DirectionsTest, ListsKeepTheirFixedOrder) {
    struct Case {
        const char* name;
        const std::vector<BoardPoint>& list;
        std::vector<BoardPoint> expected;
    };
    const Case cases[] = {
        {"main", Directions::MainDirections(), {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}},
        {"diagonal", Directions::DiagonalDirections(), {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}},
        {"main and diagonal",
         Directions::MainAndDiagonalDirections(),
         {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.list, c.expected) << c.name;
}

// (3, 4) + (1, 0) gives (4, 4), then (1, 1) gives (4, 5), and so on round to (4, 3).
TEST(DirectionsTest, NeighboursOfAMiddleCellInListOrder) {
    const BoardPoint p{3, 4};
    std::vector<BoardPoint> ring;
    for (BoardPoint d : Directions::MainAndDiagonalDirections())
        ring.push_back(p + d);
    const std::vector<BoardPoint> expected{{4, 4}, {4, 5}, {3, 5}, {2, 5},
                                           {2, 4}, {2, 3}, {3, 3}, {4, 3}};
    EXPECT_EQ(ring, expected);
}
