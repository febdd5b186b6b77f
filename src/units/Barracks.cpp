#include "units/Barracks.h"

#include "board/Board.h"
#include "board/KorrinCell.h"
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
    Board* board = Board::Instance();
    // The prisoner joins the band as its next recruit.
    const ActorType kind = board->newRecruit ? board->newRecruit() : ActorType::None;
    engine::Ref<KorrinCell> prison = cell;
    // The death settles first; then the prisoner takes the cell, whoever has entered it.
    MonoExtensions::CallActionDelayed(*board, [prison, kind] {
        KorrinCell* c = prison.get();
        if (!c) return;
        if (Actor* occupant = c->actor.get()) occupant->Kill();
        Board* board = Board::Instance();
        board->SpawnActor(kind, c);
        board->bandChanged.Invoke();
    });
}
