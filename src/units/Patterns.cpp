/*
 * Builds point lists either by scanning the whole board or by filtering a list the caller already
 * has. Both go through Filter, which copies the passing points in order and leaves the input
 * untouched. Occupancy is looked up at the moment of the call, so a result goes stale once units
 * move.
 */
#include "units/Patterns.h"

#include <algorithm>

#include "board/Board.h"
#include "board/Directions.h"
#include "board/KorrinCell.h"

namespace {
template <class Keep>
std::vector<BoardPoint> Filter(const std::vector<BoardPoint>& points, Keep keep) {
    std::vector<BoardPoint> out;
    for (BoardPoint p : points) {
        if (keep(p)) out.push_back(p);
    }
    return out;
}
}  // namespace

std::vector<BoardPoint> Patterns::PointsAtDistance(BoardPoint from, int distance) {
    // Scanning the board's own points means nothing off the board can appear and nothing wraps
    // round the edges.
    return Filter(Board::Instance()->grid.Points(),
                  [&](BoardPoint p) { return engine::Distance(from, p) == distance; });
}

std::vector<BoardPoint> Patterns::PointsWithin(BoardPoint from, int distance) {
    return Filter(Board::Instance()->grid.Points(),
                  [&](BoardPoint p) { return engine::Distance(from, p) < distance; });
}

std::vector<BoardPoint> Patterns::OnBoard(const std::vector<BoardPoint>& points) {
    return Filter(points, [](BoardPoint p) { return Board::Instance()->Contains(p); });
}

std::vector<BoardPoint> Patterns::WithoutEnemyHeld(const std::vector<BoardPoint>& points) {
    return Filter(points, [](BoardPoint p) {
        const KorrinCell* c = KorrinCell::CellIfExists(p);
        // A point without a cell passes, here and in the next two filters, so a caller that may
        // hold such points has to apply OnBoard as well.
        return !(c && c->hasEnemyUnit());
    });
}

std::vector<BoardPoint> Patterns::WithoutPlayerHeld(const std::vector<BoardPoint>& points) {
    return Filter(points, [](BoardPoint p) {
        const KorrinCell* c = KorrinCell::CellIfExists(p);
        return !(c && c->hasPlayerUnit());
    });
}

std::vector<BoardPoint> Patterns::WithoutOccupied(const std::vector<BoardPoint>& points) {
    return Filter(points, [](BoardPoint p) {
        const KorrinCell* c = KorrinCell::CellIfExists(p);
        return !(c && c->isOccupied());
    });
}

KorrinCell* Patterns::FirstPlayerHeld(const std::vector<BoardPoint>& points) {
    for (BoardPoint p : points) {
        KorrinCell* c = KorrinCell::CellIfExists(p);
        if (c && c->hasPlayerUnit()) return c;
    }
    return nullptr;
}

std::vector<BoardPoint> Patterns::Square(BoardPoint center) {
    // Around (4,4) this takes in (6,5) at distance 3 but also the tip (7,4), erased next. The
    // corner (6,6) is at distance 4 and is added separately. Far from the edges that makes 25 - 4
    // + 4 = 25 points.
    std::vector<BoardPoint> points = PointsWithin(center, 4);
    for (BoardPoint d : Directions::MainDirections())
        std::erase(points, center + d * 3);
    std::vector<BoardPoint> corners;
    for (BoardPoint d : Directions::DiagonalDirections())
        corners.push_back(center + d * 2);
    for (BoardPoint p : OnBoard(corners))
        points.push_back(p);
    return points;
}
