/*
 * Builds each direction list once, on its first call, and hands out the same constant list by
 * reference afterwards; KorrinCell::OnBoard keeps its order when it turns offsets into points.
 */
#include "board/Directions.h"

const std::vector<BoardPoint>& Directions::MainDirections() {
    static const std::vector<BoardPoint> list{East, North, West, South};
    return list;
}

const std::vector<BoardPoint>& Directions::DiagonalDirections() {
    static const std::vector<BoardPoint> list{NorthEast, NorthWest, SouthWest, SouthEast};
    return list;
}

const std::vector<BoardPoint>& Directions::MainAndDiagonalDirections() {
    static const std::vector<BoardPoint> list{East, NorthEast, North, NorthWest,
                                              West, SouthWest, South, SouthEast};
    return list;
}
