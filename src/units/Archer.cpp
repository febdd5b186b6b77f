/*
 * Shoots at player units in line with it and otherwise wanders. FireArrow picks a target from
 * GetEnemyAttacks, launches an arrow and leaves the strike to Land, which runs once the flight
 * time is over. It records in hasShot whether an arrow left, and AutoMove reads that flag, so the
 * shot has to come before the move.
 */
#include "units/Archer.h"

#include "board/Constants.h"
#include "board/Directions.h"
#include "board/KorrinCell.h"
#include "engine/Engine.h"
#include "engine/tween/Shortcuts.h"
#include "support/Debug.h"
#include "support/Helpers.h"
#include "support/MonoExtensions.h"
#include "support/SoundManager.h"
#include "units/Arrow.h"
#include "units/ChaseRule.h"
#include "units/Patterns.h"

namespace {
void Land(const engine::Ref<KorrinCell>& target) {
    // The arrow strikes the cell as it is now; its unit may have gone.
    if (KorrinCell* c = target.get()) c->AttackCell();
    SoundManager::Instance()->PlaySound("thump");
}
}  // namespace

Archer::Archer() {
    type = kind;
    isUnit = true;
    isEnemy = true;
    spriteColor = Constants::korrinYellow();
    actorSpriteName = "bowman";
}

std::vector<BoardPoint> Archer::GetEnemyAttacks() {
    if (!cell) return {};
    std::vector<BoardPoint> lines;
    // From (2, 2) along (1, 0), with a player unit on (3, 2) and an enemy on (5, 2), this adds (3,
    // 2) and (4, 2).
    for (BoardPoint d : Directions::MainDirections()) {
        // A player unit does not block the line; an enemy does.
        for (BoardPoint p = cell->point + d;; p = p + d) {
            const KorrinCell* c = KorrinCell::CellIfExists(p);
            if (!c || c->hasEnemyUnit()) break;
            lines.push_back(p);
        }
    }
    return lines;
}

bool Archer::FireArrow() {
    // Reset first, so that each early return below leaves the Archer free to move.
    hasShot = false;
    if (dying || !cell) return false;
    // The list runs line by line, so the first direction holding a player unit wins, even when
    // another line has a nearer one.
    KorrinCell* target = Patterns::FirstPlayerHeld(GetEnemyAttacks());
    if (!target) return false;
    SoundManager::Instance()->PlaySound("twang");
    // The strike comes 0.3 seconds later, so the callbacks keep a Ref and check it instead of
    // trusting a raw pointer.
    engine::Ref<KorrinCell> targetRef(target);
    engine::GameObject* arrow = Helpers::Create(Arrow::TEMPLATE, &transform());
    if (arrow) {
        arrow->transform().localPosition = {0, 0, 0};
        SetArrowRotation(arrow->transform(), cell->point, target->point);
        const engine::Vec3 aim = target->actor->transform().position();
        engine::Ref<engine::GameObject> arrowRef(arrow);
        engine::DOMove(arrow->transform(), aim, ARROW_TIME)->OnComplete([arrowRef, targetRef] {
            if (engine::GameObject* a = arrowRef.get()) a->engine().Destroy(a);
            Land(targetRef);
        });
    } else {
        // Without its picture the shot still lands.
        MonoExtensions::CallActionDelayed(
            *this, [targetRef] { Land(targetRef); }, ARROW_TIME);
    }
    hasShot = true;
    return true;
}

void Archer::SetArrowRotation(engine::Transform& arrow, BoardPoint from, BoardPoint to) {
    // Angles turn counter-clockwise from up: (2, 2) to (0, 2) gives 90. Equal points keep the
    // present angle.
    float angle = arrow.localEulerAngles.z;
    if (to.x < from.x) {
        angle = 90;
    } else if (to.x > from.x) {
        angle = 270;
    } else if (to.y < from.y) {
        angle = 180;
    } else if (to.y > from.y) {
        angle = 0;
    }
    arrow.localEulerAngles.z = angle;
}

void Archer::AutoMove() {
    if (hasShot) return;
    if (!cell) return;
    const auto free = Patterns::WithoutOccupied(Patterns::PointsAtDistance(cell->point, 1));
    if (!ChaseRule::MoveToRandom(*this, free)) Debug::Log("archer found no move");
}
