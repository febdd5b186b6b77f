#pragma once

#include <optional>
#include <vector>

#include "board/BoardPoint.h"

class KorrinCell;

// Point lists and strikes of the Dark World kinds, several of which reach across the board's
// edges. Each list keeps the fixed direction order, since pushes run in that order.
class DarkPatterns {
  public:
    DarkPatterns() = delete;

    // The eight neighbours of `center`, counter-clockwise from East, not yet filtered or
    // wrapped.
    static std::vector<BoardPoint> Ring(BoardPoint center);
    // The same ring with every point wrapped onto the board.
    static std::vector<BoardPoint> WrappedRing(BoardPoint center);
    // The one direction of the eight that leads from `from` to its neighbour `to`; none when
    // `to` is no neighbour.
    static std::optional<BoardPoint> DirectionTo(BoardPoint from, BoardPoint to);
    // Shuffles `cells` with the shared generator and strikes the first `count` of them.
    static void StrikeRandom(std::vector<KorrinCell*> cells, int count);
};
