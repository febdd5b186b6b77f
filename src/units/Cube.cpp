/*
 * Chases player units and leaves new Cubes behind when it dies. DeathEffect only schedules
 * SpawnGoo, so the split happens a moment after the death. A Cube starts with splitFirstTurn set
 * and stays put until ClearSplitFirstTurn is called.
 */
#include "units/Cube.h"

#include "board/Board.h"
#include "board/Constants.h"
#include "board/KorrinCell.h"
#include "support/Helpers.h"
#include "support/Later.h"
#include "support/MonoExtensions.h"
#include "support/SoundManager.h"
#include "units/ChaseRule.h"
#include "units/Patterns.h"
#include "units/Split.h"

Cube::Cube() {
    type = kind;
    isUnit = true;
    isEnemy = true;
    spriteColor = Constants::korrinGreen() * 1.5f;
    actorSpriteName = "ice-cube";
}

std::vector<BoardPoint> Cube::GetEnemyAttacks() {
    if (!cell) return {};
    return Patterns::WithoutEnemyHeld(Patterns::PointsAtDistance(cell->point, 1));
}

void Cube::AutoMove() {
    if (splitFirstTurn) return;
    std::vector<BoardPoint> candidates = GetEnemyAttacks();
    ChaseRule::Apply(*this, candidates, "goo", "cube found no move");
}

void Cube::DeathEffect() {
    Enemy::DeathEffect();
    Later(*this, &Cube::SpawnGoo, SPLIT_DELAY);
}

void Cube::SpawnGoo() {
    SoundManager::Instance()->PlaySound("goo-spawn");
    // The cell it stood on: a dead Cube still knows it.
    if (!cell) return;
    // Asks for two Cubes, then refreshes the colour of those that were made, as they are still
    // waiting.
    for (Actor* spawned : Split::Into(*cell, ActorType::Cube, 2))
        spawned->UpdateColor();
}

void Cube::ClearSplitFirstTurn() {
    // The flag goes first, because the colour shown depends on it.
    splitFirstTurn = false;
    UpdateColor();
}
