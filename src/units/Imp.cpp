/*
 * Works from a snapshot: CacheMoves stores the diagonal reach as the enemy phase starts and
 * AutoMove later feeds that list to the chase rule, so the caching must come first.
 */
#include "units/Imp.h"

#include "board/Board.h"
#include "board/Constants.h"
#include "board/Directions.h"
#include "board/KorrinCell.h"
#include "units/ChaseRule.h"
#include "units/Patterns.h"

Imp::Imp() {
    type = kind;
    isUnit = true;
    isEnemy = true;
    spriteColor = Constants::korrinImp;
    actorSpriteName = "imp-laugh";
}

std::vector<BoardPoint> Imp::GetEnemyAttacks() {
    if (!cell) return {};
    const BoardPoint here = cell->point;
    std::vector<BoardPoint> points;
    for (BoardPoint d : Directions::DiagonalDirections()) {
        const BoardPoint near = here + d;
        points.push_back(near);
        // From (2,2) along (1,1), (3,3) is listed even when occupied, but (4,4) only if (3,3)
        // exists and is empty.
        const KorrinCell* between = KorrinCell::CellIfExists(near);
        if (between && !between->isOccupied()) points.push_back(near + d);
    }
    return Patterns::WithoutEnemyHeld(Patterns::OnBoard(points));
}

void Imp::CacheMoves() {
    cachedMoves = GetEnemyAttacks();
}

void Imp::AutoMove() {
    ChaseRule::Apply(*this, cachedMoves, "imp", "imp found no move");
}
