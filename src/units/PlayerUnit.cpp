/*
 * Fills in what player kinds share and hands Attack to AttackStep, leaving the blow itself to each
 * kind's FinishAttack.
 */
#include "units/PlayerUnit.h"

#include <utility>

#include "units/AttackStep.h"

PlayerUnit::PlayerUnit(ActorType kind, std::string spriteName, int steps) : moveSpeed(steps) {
    type = kind;
    isUnit = true;
    isEnemy = false;
    actorSpriteName = std::move(spriteName);
}

std::vector<BoardPoint> PlayerUnit::GetMoves() {
    return GetMovesFromMovespeed(moveSpeed);
}

void PlayerUnit::Attack() {
    AttackStep::Begin(*this);
}
