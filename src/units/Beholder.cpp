/*
 * Fires along its row and column, then drifts to a random free cell. FireBeam and the reported
 * attack cells share GetEnemyAttacks, so a change to the lines alters both.
 */
#include "units/Beholder.h"

#include "board/Directions.h"
#include "board/KorrinCell.h"
#include "support/Debug.h"
#include "support/Helpers.h"
#include "support/SoundManager.h"
#include "units/Patterns.h"

Beholder::Beholder() {
    type = kind;
    isUnit = true;
    isEnemy = true;
    spriteColor = Helpers::Color255(158, 81, 18, 255);
    actorSpriteName = "behold";
}

std::vector<BoardPoint> Beholder::GetEnemyAttacks() {
    if (!cell) return {};
    std::vector<BoardPoint> lines;
    // Nothing blocks a beam: each line runs to the edge.
    for (BoardPoint d : Directions::MainDirections()) {
        for (BoardPoint p = cell->point + d; KorrinCell::CellIfExists(p); p = p + d)
            lines.push_back(p);
    }
    return lines;
}

void Beholder::FireBeam() {
    // A Beholder struck down earlier in the phase no longer fires.
    if (dying || !cell) return;
    SoundManager::Instance()->PlaySound("beholder");
    // The cells are listed once, before the first strike, but each occupant is checked only when
    // its turn comes. Enemies are spared except a Box, which counts as an enemy and is struck all
    // the same.
    for (KorrinCell* c : KorrinCell::ToCells(GetEnemyAttacks())) {
        if (!c->hasEnemyUnit() || c->actorType() == ActorType::Box) c->AttackCell();
    }
}

void Beholder::AutoMove() {
    if (!cell) return;
    std::vector<BoardPoint> free =
        Patterns::WithoutOccupied(Patterns::PointsAtDistance(cell->point, 1));
    if (free.empty()) {
        Debug::Log("beholder found no move");
        return;
    }
    // Taking the front of a shuffled list gives a random pick.
    Helpers::Shuffle(free);
    Move(free.front());
}
