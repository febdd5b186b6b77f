/*
 * Supplies neighbour lists, direction lookup and random strikes to units that work on the ring
 * round a cell.
 */
#include "units/DarkPatterns.h"

#include <algorithm>

#include "board/Directions.h"
#include "board/KorrinCell.h"
#include "support/Helpers.h"
#include "units/Patterns.h"

std::vector<BoardPoint> DarkPatterns::Ring(BoardPoint center) {
    std::vector<BoardPoint> points;
    for (BoardPoint d : Directions::MainAndDiagonalDirections())
        points.push_back(center + d);
    return points;
}

std::vector<BoardPoint> DarkPatterns::WrappedRing(BoardPoint center) {
    return KorrinCell::AddReflections(Ring(center));
}

std::optional<BoardPoint> DarkPatterns::DirectionTo(BoardPoint from, BoardPoint to) {
    for (BoardPoint d : Directions::MainAndDiagonalDirections()) {
        // From (2, 2), the point (3, 3) gives (1, 1), while (4, 2) or (2, 2) itself matches
        // nothing.
        if (from + d == to) return d;
    }
    return std::nullopt;
}

void DarkPatterns::StrikeRandom(std::vector<KorrinCell*> cells, int count) {
    if (cells.empty()) return;
    Helpers::Shuffle(cells);
    // Five cells and a count of 3 give three strikes, two cells give two, and a negative count
    // gives none.
    const size_t n = std::min(cells.size(), static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < n; ++i)
        cells[i]->AttackCell();
}
