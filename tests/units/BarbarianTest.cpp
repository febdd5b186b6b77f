#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "DarkUnitsFixture.h"
#include "units/Barbarian.h"

namespace {

class BarbarianTest : public DarkUnitsFixture {};

TEST_F(BarbarianTest, WalksAndLeapsAcrossTheEdgesOntoEmptyCellsAndMayStay) {
    // The fixture's captain holds (7, 7) and its reserve (7, 5).
    const std::vector<std::pair<BoardPoint, Points>> cases = {
        {{3, 3},
         {{4, 3}, {4, 4}, {3, 4}, {2, 4}, {2, 3}, {2, 2}, {3, 2}, {4, 2},  // neighbours
          {5, 3}, {3, 5}, {1, 3}, {3, 1},                                  // leaps
          {3, 3}}},
        {{0, 0},
         {{1, 0}, {1, 1}, {0, 1}, {7, 1}, {7, 0}, {0, 7}, {1, 7},  // (7, 7) is taken
          {2, 0}, {0, 2}, {6, 0}, {0, 6},
          {0, 0}}},
        {{6, 7},
         {{6, 0}, {5, 0}, {5, 7}, {5, 6}, {6, 6}, {7, 6},  // (7, 7), (7, 0)? see below
          {0, 7}, {6, 1}, {4, 7}, {6, 5},
          {6, 7}}},
    };
    for (const auto& [at, expected] : cases) {
        SCOPED_TRACE(at.ToString());
        auto* barbarian = Place<Barbarian>(at);
        EXPECT_EQ(barbarian->GetMoves(), expected);
        Remove(barbarian);
    }
}

}  // namespace
