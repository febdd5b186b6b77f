/*
 * Leaps onto free or crushable cells and strikes two cells in a row. GetMoves offers the landing
 * cells, and FinishAttack sends the pair from GetPointsToDamage through the AttackStep sequence.
 */
#include "units/Cavalry.h"

#include "board/Directions.h"
#include "board/KorrinCell.h"
#include "support/SoundManager.h"
#include "units/AttackStep.h"
#include "units/Patterns.h"

Cavalry::Cavalry() : PlayerUnit(kind, "thorned-arrow", 0) {
    isOffensiveUnit = true;
}

std::vector<BoardPoint> Cavalry::GetMoves() {
    if (!cell) return {};
    const BoardPoint here = cell->point;
    std::vector<BoardPoint> leaps;
    for (BoardPoint d : Directions::MainDirections())
        leaps.push_back(here + d * 2);
    for (BoardPoint d : Directions::DiagonalDirections())
        leaps.push_back(here + d);
    // Occupied cells stay: landing there crushes the occupant. Shields and the Barracks
    // cannot be crushed.
    std::vector<BoardPoint> moves;
    for (BoardPoint p : Patterns::OnBoard(leaps)) {
        // OnBoard has already dropped points without a cell, so the lookup can be dereferenced.
        if (KorrinCell::CellIfExists(p)->isMovable()) moves.push_back(p);
    }
    return moves;
}

std::vector<BoardPoint> Cavalry::GetPointsToAttack() {
    if (!cell) return {};
    return cell->GetMainAndDiagonalPoints();
}

std::vector<BoardPoint> Cavalry::GetPointsToDamage(BoardPoint point) {
    if (!cell) return {point};
    // The aimed cell's offset is applied once more: from (3, 3), aiming at (4, 4) also strikes (5,
    // 5). That second point may lie off the board; CollectCells leaves it out.
    const BoardPoint direction = point - cell->point;
    return {point, point + direction};
}

void Cavalry::FinishAttack(BoardPoint point) {
    SoundManager::Instance()->PlaySound("light-hit");
    AttackStep::CollectCells(GetPointsToDamage(point), cellsToAttack);
    AttackStep::StrikeAll(cellsToAttack);
    AttackStep::End(*this);
}

std::vector<BoardPoint> Cavalry::StartOffsets() {
    // The same eight offsets as in GetMoves, so a change to the leap has to be made in both
    // places.
    return {BoardPoint{0, 2}, BoardPoint{2, 0},  BoardPoint{0, -2},  BoardPoint{-2, 0},
            BoardPoint{1, 1}, BoardPoint{-1, 1}, BoardPoint{-1, -1}, BoardPoint{1, -1}};
}

const char* Cavalry::MoveSound(const KorrinCell& target) const {
    return target.hasEnemyUnit() ? "heavy-hit" : PlayerUnit::MoveSound(target);
}
