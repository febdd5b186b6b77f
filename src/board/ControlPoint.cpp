/*
 * Tries to raise one unit on its own cell each time StartTurn runs: a Ninja in the Dark World, a
 * random kind in the Light World.
 */
#include "board/ControlPoint.h"

#include <algorithm>

#include "board/Actor.h"
#include "board/Board.h"
#include "board/KorrinCell.h"
#include "support/Helpers.h"
#include "support/MatchSettings.h"
#include "support/SoundManager.h"

std::shared_ptr<engine::Sprite> ControlPoint::GetSprite() {
    // The qualified name is needed because this override hides the base's overload that takes a
    // name.
    return CellTerrain::GetSprite("box-select");
}

void ControlPoint::StartTurn() {
    KorrinCell* c = cell.get();
    // An occupied cell blocks the spawn, and leaving here keeps the sound from playing as well.
    if (!c || c->actor) return;
    SoundManager::Instance()->PlaySound("spawn");
    ActorType kind = ActorType::Ninja;
    if (!MatchSettings::Current().darkWorld) {
        // A highestSpawn numbered 15 is capped at 11, so the draw below gives 10 or 11.
        const int highest =
            std::min(std::max(static_cast<int>(Board::Instance()->plan.highestSpawn), 0), 11);
        kind = static_cast<ActorType>(Helpers::RandomIntFromRangeInclusive(10, highest));
    }
    if (Actor* spawned = Board::Instance()->SpawnActor(kind, c)) spawned->ScaleDelayed();
}
