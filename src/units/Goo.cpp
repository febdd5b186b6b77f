/*
 * Runs a three-move cycle kept in turnCounter: a plain move, a purple one, then a split that
 * resets the count and the grey. Whatever the count, the move ends in the shared chase rule, fed
 * with the orthogonal neighbours no enemy holds.
 */
#include "units/Goo.h"

#include "board/Board.h"
#include "board/Constants.h"
#include "board/KorrinCell.h"
#include "support/Helpers.h"
#include "support/SoundManager.h"
#include "units/ChaseRule.h"
#include "units/Patterns.h"
#include "units/Split.h"

Goo::Goo() {
    type = kind;
    isUnit = true;
    isEnemy = true;
    spriteColor = Constants::korrinGrey;
    actorSpriteName = "gooey-daemon";
}

std::vector<BoardPoint> Goo::GetEnemyAttacks() {
    if (!cell) return {};
    return Patterns::WithoutEnemyHeld(Patterns::PointsAtDistance(cell->point, 1));
}

void Goo::AutoMove() {
    ++turnCounter;
    if (turnCounter == 2) {
        // Purple warns that the next move splits.
        spriteColor = Constants::korrinPurple();
    } else if (turnCounter >= 3) {
        SpawnGoo();
        turnCounter = 0;
        spriteColor = Constants::korrinGrey;
    }
    // Gathered only after the split, so a cell a new Goo has just taken is no longer a candidate.
    std::vector<BoardPoint> candidates = GetEnemyAttacks();
    ChaseRule::Apply(*this, candidates, "goo", "goo found no move");
}

void Goo::SpawnGoo() {
    SoundManager::Instance()->PlaySound("goo-spawn");
    if (!cell) return;
    Split::Into(*cell, ActorType::Goo, 2);
}
