/*
 * Shows as its threat the same list it walks by, the orthogonal neighbours no enemy holds, and
 * leaves the choice among them to the shared chase rule.
 */
#include "units/Orc.h"

#include "board/Constants.h"
#include "board/KorrinCell.h"
#include "units/ChaseRule.h"
#include "units/Patterns.h"

Orc::Orc() {
    type = kind;
    isUnit = true;
    isEnemy = true;
    spriteColor = Constants::korrinGreen();
    actorSpriteName = "orc-head";
}

std::vector<BoardPoint> Orc::GetEnemyAttacks() {
    if (!cell) return {};
    return Patterns::WithoutEnemyHeld(Patterns::PointsAtDistance(cell->point, 1));
}

void Orc::AutoMove() {
    std::vector<BoardPoint> candidates = GetEnemyAttacks();
    ChaseRule::Apply(*this, candidates, "orc", "orc found no move");
}
