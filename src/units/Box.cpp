#include "units/Box.h"

#include "board/Constants.h"
#include "board/KorrinCell.h"
#include "support/SoundManager.h"

Box::Box() {
    type = kind;
    isUnit = true;
    isEnemy = true;
    spriteColor = Constants::korrinBrown;
    actorSpriteName = "wooden-crate";
}

void Box::DeathEffect() {
    Enemy::DeathEffect();
    SoundManager::Instance()->PlaySound("explode");
    if (detonated) return;
    detonated = true;
    KorrinCell* here = cell.get();
    if (!here) return;
    // Off its cell first, so neither this blast nor a chain it sets off strikes it again.
    if (here->actor == this) here->RemoveActor();
    std::vector<KorrinCell*> blast;
    for (KorrinCell* c : KorrinCell::ToCells(here->GetMainAndDiagonalPoints())) {
        const ActorType kind = c->actorType();
        if (kind != ActorType::Weaver && kind != ActorType::Lancer) blast.push_back(c);
    }
    // Depth first: a Box struck here finishes its own blast before the next cell is struck.
    for (KorrinCell* c : blast)
        c->AttackCell();
}
