#include "units/Barracks.h"

#include "board/Board.h"
#include "board/KorrinCell.h"
#include "match/Game.h"
#include "support/MonoExtensions.h"

Barracks::Barracks() {
    type = kind;
    isUnit = true;
    isEnemy = true;
    spriteColor = engine::Color{1, 1, 1, 1};
    actorSpriteName = "prisoner";
}

void Barracks::DeathEffect() {
    Enemy::DeathEffect();
    Game* game = Game::Instance();
    const ActorType kind = game->AddNewPlayerUnit();
    engine::Ref<KorrinCell> prison = cell;
    // The death settles first; then the prisoner takes the cell, whoever has entered it.
    MonoExtensions::CallActionDelayed(*game, [prison, kind] {
        KorrinCell* c = prison.get();
        if (!c) return;
        if (Actor* occupant = c->actor.get()) occupant->Kill();
        Board::Instance()->SpawnActor(kind, c);
        Game::Instance()->UpdateInventory();
    });
}
