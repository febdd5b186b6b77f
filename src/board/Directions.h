#pragma once

#include <vector>

#include "board/BoardPoint.h"

// The eight unit offsets and the fixed orders they are walked in. Several unit kinds take the
// first cell of a list that passes a test, so these orders are part of the rules.
class Directions {
  public:
    Directions() = delete;

    static constexpr BoardPoint North{0, 1};
    static constexpr BoardPoint East{1, 0};
    static constexpr BoardPoint South{0, -1};
    static constexpr BoardPoint West{-1, 0};
    static constexpr BoardPoint NorthEast{1, 1};
    static constexpr BoardPoint NorthWest{-1, 1};
    static constexpr BoardPoint SouthWest{-1, -1};
    static constexpr BoardPoint SouthEast{1, -1};

    // East, North, West, South.
    static const std::vector<BoardPoint>& MainDirections();
    // NorthEast, NorthWest, SouthWest, SouthEast.
    static const std::vector<BoardPoint>& DiagonalDirections();
    // Counter-clockwise from East: E, NE, N, NW, W, SW, S, SE.
    static const std::vector<BoardPoint>& MainAndDiagonalDirections();
};
