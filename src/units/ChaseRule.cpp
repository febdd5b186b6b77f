/*
 * Chooses and carries out one enemy move. Candidate order matters while hunting, since the first
 * player-held cell is taken, and stops mattering once the choice is random.
 */
#include "units/ChaseRule.h"

#include "board/Actor.h"
#include "board/KorrinCell.h"
#include "support/Debug.h"
#include "support/Helpers.h"
#include "support/SoundManager.h"
#include "units/Patterns.h"

void ChaseRule::Apply(Actor& enemy, std::vector<BoardPoint>& candidates, const std::string& sound,
                      const std::string& noMoveLog) {
    if (KorrinCell* prey = Patterns::FirstPlayerHeld(candidates)) {
        enemy.Move(prey->point);
        SoundManager::Instance()->PlaySound(sound);
        return;
    }
    candidates = Patterns::WithoutOccupied(candidates);
    if (!MoveToRandom(enemy, candidates)) Debug::Log(noMoveLog);
}

bool ChaseRule::MoveToRandom(Actor& enemy, const std::vector<BoardPoint>& candidates) {
    if (candidates.empty()) return false;
    // The upper bound has to be exclusive: three candidates need an index from 0 to 2.
    const int index = Helpers::RandomIntFromRange(0, static_cast<int>(candidates.size()));
    enemy.Move(candidates[static_cast<size_t>(index)]);
    return true;
}
