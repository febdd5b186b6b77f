/*
 * Attacks a player unit in reach or else moves to where it can shield the most enemies. Shields
 * are not kept up move by move: RecheckBuffs rebuilds them from the Dwarves still standing, after
 * an enemy phase and after a Dwarf's death. ShieldablePoints serves both the choice of cell and
 * the shielding itself, so the two follow one rule.
 */
#include "units/Dwarf.h"

#include <algorithm>

#include "board/Board.h"
#include "board/Constants.h"
#include "board/KorrinCell.h"
#include "support/Debug.h"
#include "support/Later.h"
#include "support/MonoExtensions.h"
#include "support/SoundManager.h"
#include "units/Patterns.h"

namespace {
bool HoldsDwarf(BoardPoint p) {
    const KorrinCell* c = KorrinCell::CellIfExists(p);
    return c && c->actorType() == ActorType::Dwarf;
}

// The enemies next to `p` that a Dwarf standing there would shield.
std::vector<BoardPoint> ShieldablePoints(BoardPoint p) {
    std::vector<BoardPoint> out;
    const KorrinCell* c = KorrinCell::CellIfExists(p);
    if (!c) return out;
    for (BoardPoint q : c->AdjacentEnemyPoints()) {
        // This also leaves out the moving Dwarf, which still stands on its old cell while new ones
        // are compared.
        if (!HoldsDwarf(q)) out.push_back(q);
    }
    return out;
}
}  // namespace

void Dwarf::Awake() {
    Enemy::Awake();
    type = kind;
    isUnit = true;
    isEnemy = true;
    spriteColor = Constants::korrinBrown;
    actorSpriteName = "dwarf-face";
    // A Dwarf created during play shields its neighbours once it stands on its cell.
    Later(*this, &Dwarf::BuffAdjacent);
}

std::vector<BoardPoint> Dwarf::GetEnemyAttacks() {
    if (!cell) return {};
    return Patterns::WithoutEnemyHeld(cell->GetMainAndDiagonalPoints());
}

void Dwarf::AutoMove() {
    if (!MoveToDefend()) Debug::Log("dwarf found no move");
}

bool Dwarf::MoveToDefend() {
    if (!cell) return false;
    std::vector<BoardPoint> moves = GetEnemyAttacks();
    // Removed before the search for prey, so even a player unit on that cell is not attacked.
    std::erase(moves, lastPoint);
    if (KorrinCell* prey = Patterns::FirstPlayerHeld(moves)) {
        // Stored before Move changes the cell, and only on an attack; a plain move leaves it as it
        // was.
        lastPoint = cell->point;
        Move(prey->point);
        SoundManager::Instance()->PlaySound("heavy-hit");
        return true;
    }
    moves = Patterns::WithoutOccupied(moves);
    if (moves.empty()) return false;
    BoardPoint best = moves.front();
    size_t bestCount = 0;
    for (BoardPoint c : moves) {
        const size_t count = ShieldablePoints(c).size();
        // Ties keep the earlier cell: counts of 1, 3 and 3 choose the second. If all are 0, the
        // first free cell stands.
        if (count > bestCount) {
            best = c;
            bestCount = count;
        }
    }
    Move(best);
    return true;
}

void Dwarf::BuffAdjacent() {
    // Emptied before the check, so a fallen Dwarf keeps no old list.
    adjacentEnemyPoints.clear();
    // A fallen Dwarf shields nobody, even from the cell it is still listed on.
    if (dying || !cell) return;
    adjacentEnemyPoints = ShieldablePoints(cell->point);
    for (BoardPoint p : adjacentEnemyPoints) {
        if (Actor* a = KorrinCell::CellIfExists(p)->actor.get()) a->SetShielded(true);
    }
}

void Dwarf::RecheckBuffs() {
    // Two passes over one copy of the list: all shields are cleared before any is granted, or a
    // later clearing would wipe out a shield just given by another Dwarf.
    const std::vector<engine::Ref<Actor>> units = Board::Instance()->units;
    for (const auto& ref : units) {
        if (Actor* a = ref.get()) a->SetShielded(false);
    }
    for (const auto& ref : units) {
        if (auto* dwarf = dynamic_cast<Dwarf*>(ref.get())) dwarf->BuffAdjacent();
    }
}

void Dwarf::DeathEffect() {
    Enemy::DeathEffect();
    // Scheduled on the Board, so the recheck does not depend on the dying Dwarf.
    MonoExtensions::CallActionDelayed(*Board::Instance(), [] { RecheckBuffs(); });
}
