/*
 * Gathers the enemies on a five-cell line through the aimed point and lets a random draw choose
 * which are struck. The drawn line is therefore wider than the harm done.
 */
#include "units/Reaper.h"

#include "board/Board.h"
#include "board/Directions.h"
#include "board/KorrinCell.h"
#include "support/MonoExtensions.h"
#include "support/SoundManager.h"
#include "units/AttackStep.h"
#include "units/DarkPatterns.h"
#include "units/Dwarf.h"
#include "units/Patterns.h"

Reaper::Reaper() : PlayerUnit(kind, "sickle", 3) {}

std::vector<BoardPoint> Reaper::GetPointsToAttack() {
    if (!cell) return {};
    return Patterns::PointsAtDistance(cell->point, 1);
}

std::vector<BoardPoint> Reaper::GetPointsToDamage(BoardPoint point) {
    const bool sideways = cell && point.x != cell->point.x;
    // The line runs across the blow: from (2,2), aiming at (3,2) gives x = 3 with y from 0 to 4,
    // while aiming at (2,3) gives y = 3 with x from 0 to 4.
    const BoardPoint across = sideways ? Directions::North : Directions::West;
    return KorrinCell::AddReflections(
        {point - across * 2, point - across, point, point + across, point + across * 2});
}

void Reaper::FinishAttack(BoardPoint point) {
    SoundManager::Instance()->PlaySound("reaper");
    std::vector<KorrinCell*> claimed;
    for (KorrinCell* c : KorrinCell::ToCells(GetPointsToDamage(point))) {
        if (c->hasEnemyUnit() && c->actorType() != ActorType::Box) claimed.push_back(c);
    }
    DarkPatterns::StrikeRandom(claimed, claims);
    AttackStep::End(*this);
    // Delayed, so the recheck does not run in the middle of this attack.
    MonoExtensions::CallActionDelayed(*Board::Instance(), [] { Dwarf::RecheckBuffs(); });
}
