#include "units/Ghost.h"

#include "board/Board.h"
#include "board/KorrinCell.h"
#include "engine/grid/GridSearch.h"
#include "support/Debug.h"
#include "support/SoundManager.h"

namespace {
bool HoldsNoEnemy(BoardPoint p) {
    const KorrinCell* c = KorrinCell::CellIfExists(p);
    return c && !c->hasEnemyUnit();
}
}  // namespace

Ghost::Ghost() {
    type = kind;
    isUnit = true;
    isEnemy = true;
    spriteColor = engine::Color{1, 0, 1, 1} * 0.5f;
    actorSpriteName = "ghost";
}

std::vector<BoardPoint> Ghost::GetEnemyAttacks() {
    return GetMovesFromMovespeed(2);
}

Actor* Ghost::FindAdversary() const {
    if (!cell) return nullptr;
    Actor* nearest = nullptr;
    int bound = 100;
    for (const auto& ref : Board::Instance()->units) {
        Actor* a = ref.get();
        if (!a || a->isEnemy || !a->cell) continue;
        // Cells on a shortest path with nothing in the way, both ends counted.
        const int measure = engine::Distance(cell->point, a->cell->point) + 1;
        if (measure < bound) {
            nearest = a;
            bound = measure;
        }
    }
    return nearest;
}

std::vector<BoardPoint> Ghost::PathToAdversary() const {
    const Actor* target = adversary.get();
    if (!cell || !target || !target->cell) return {};
    const BoardPoint goal = target->cell->point;
    // A fallen adversary's cell may since have been taken by an enemy; the Ghost does not
    // strike its own side.
    if (!HoldsNoEnemy(goal)) return {};
    return engine::FindPath(cell->point, goal, Board::width, Board::height, HoldsNoEnemy);
}

void Ghost::AutoMove() {
    if (!adversary) adversary = FindAdversary();
    const std::vector<BoardPoint> path = PathToAdversary();
    if (path.size() < 2) {
        Debug::Log("ghost found no move");
        return;
    }
    // Two steps along the way, passing over whatever stands on the first.
    const BoardPoint step = path.size() >= 3 ? path[2] : path[1];
    const KorrinCell* target = KorrinCell::CellIfExists(step);
    if (target && target->hasPlayerUnit()) SoundManager::Instance()->PlaySound("ghost");
    Move(step);
}
