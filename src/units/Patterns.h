#pragma once

#include <vector>

#include "board/BoardPoint.h"

class KorrinCell;

// Point lists that several unit kinds build their moves, targets and threats from. Every
// operation keeps the order of its input, since kinds take the first point that passes.
class Patterns {
  public:
    Patterns() = delete;

    // Every board point at exactly this distance, in the board's point order.
    static std::vector<BoardPoint> PointsAtDistance(BoardPoint from, int distance);
    // Every board point closer than this distance, in the board's point order.
    static std::vector<BoardPoint> PointsWithin(BoardPoint from, int distance);
    static std::vector<BoardPoint> OnBoard(const std::vector<BoardPoint>& points);
    // The 5 x 5 square around `center` cut off at the edges: the points closer than 4 in
    // board order without the four straight tips, then the four corners in diagonal order.
    static std::vector<BoardPoint> Square(BoardPoint center);
    static std::vector<BoardPoint> WithoutEnemyHeld(const std::vector<BoardPoint>& points);
    static std::vector<BoardPoint> WithoutPlayerHeld(const std::vector<BoardPoint>& points);
    static std::vector<BoardPoint> WithoutOccupied(const std::vector<BoardPoint>& points);
    // The first point whose cell holds a player unit, or none.
    static KorrinCell* FirstPlayerHeld(const std::vector<BoardPoint>& points);
};
