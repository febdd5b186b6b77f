/*
 * Moves by single steps or two-cell leaps and strikes half of its neighbours at once. The aimed
 * cell only selects which half: FinishAttack turns it into a list through GetPointsToDamage and
 * hands that to AttackStep.
 */
#include "units/Barbarian.h"

#include "board/Directions.h"
#include "board/KorrinCell.h"
#include "support/SoundManager.h"
#include "units/AttackStep.h"
#include "units/DarkPatterns.h"
#include "units/Patterns.h"

Barbarian::Barbarian() : PlayerUnit(kind, "bolas", 0) {
    isOffensiveUnit = true;
}

std::vector<BoardPoint> Barbarian::GetMoves() {
    if (!cell) return {};
    const BoardPoint here = cell->point;
    std::vector<BoardPoint> reach = DarkPatterns::Ring(here);
    for (BoardPoint d : Directions::MainDirections())
        reach.push_back(here + d * 2);
    // Leaps pass over anyone, but land only on empty cells; standing still comes last.
    std::vector<BoardPoint> moves = Patterns::WithoutOccupied(KorrinCell::AddReflections(reach));
    // Added after the filter, which would drop this cell because the Barbarian itself occupies it.
    moves.push_back(here);
    return moves;
}

std::vector<BoardPoint> Barbarian::GetPointsToAttack() {
    if (!cell) return {};
    return cell->GetMainAndDiagonalPoints();
}

std::vector<BoardPoint> Barbarian::GetPointsToDamage(BoardPoint point) {
    if (!cell) return {};
    const BoardPoint d = point - cell->point;
    // True when exactly one coordinate differs: from (2, 2), aiming at (2, 3) strikes the straight
    // cells and (3, 3) the diagonal ones.
    const bool straight = (d.x == 0) != (d.y == 0);
    return straight ? cell->GetMainPoints() : cell->GetDiagonalPoints();
}

void Barbarian::FinishAttack(BoardPoint point) {
    SoundManager::Instance()->PlaySound("bolas");
    AttackStep::CollectCells(GetPointsToDamage(point), cellsToAttack);
    AttackStep::StrikeAll(cellsToAttack);
    AttackStep::End(*this);
}
