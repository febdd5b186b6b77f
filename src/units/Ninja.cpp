#include "units/Ninja.h"

#include "board/Directions.h"
#include "board/KorrinCell.h"
#include "support/Helpers.h"
#include "support/SoundManager.h"
#include "units/ChaseRule.h"
#include "units/Patterns.h"

Ninja::Ninja() {
    type = kind;
    isUnit = true;
    isEnemy = true;
    spriteColor = Helpers::Color255(90, 135, 135, 255);
    actorSpriteName = "cloak-dagger";
}

std::vector<BoardPoint> Ninja::GetEnemyAttacks() {
    if (!cell) return {};
    std::vector<BoardPoint> around;
    for (BoardPoint d : Directions::MainDirections())
        around.push_back(cell->point + d);
    // An enemy-held neighbour stays in the shown threat; the walk never takes it.
    return KorrinCell::AddReflections(around);
}

void Ninja::AutoMove() {
    const std::vector<BoardPoint> candidates = GetEnemyAttacks();
    if (KorrinCell* prey = Patterns::FirstPlayerHeld(candidates)) {
        Move(prey->point);
        SoundManager::Instance()->PlaySound("cultist");
        return;
    }
    // Boxed in, it simply waits; it has no line to log.
    ChaseRule::MoveToRandom(*this, Patterns::WithoutOccupied(candidates));
}
