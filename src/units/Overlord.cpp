/*
 * Looks for a player unit among its eight neighbours first and, failing that, takes the free cell
 * with the most allies around it. Only that second kind of move leads on to BuffAdjacent, so an
 * attack, or a turn with no free cell, promotes nobody. The bar on lastPoint holds for both kinds
 * of move.
 */
#include "units/Overlord.h"

#include <algorithm>

#include "board/Board.h"
#include "board/KorrinCell.h"
#include "support/Helpers.h"
#include "support/SoundManager.h"
#include "units/Patterns.h"

namespace {
// The enemies next to `p`, Dwarves left out.
size_t AlliesAround(BoardPoint p) {
    const KorrinCell* c = KorrinCell::CellIfExists(p);
    if (!c) return 0;
    size_t count = 0;
    for (BoardPoint q : c->AdjacentEnemyPoints()) {
        // Dereferenced unchecked: this relies on AdjacentEnemyPoints giving only points that have
        // a cell.
        if (KorrinCell::CellIfExists(q)->actorType() != ActorType::Dwarf) ++count;
    }
    return count;
}

bool Promotable(BoardPoint p) {
    const Actor* a = KorrinCell::CellIfExists(p)->actor.get();
    // Boxes and Barracks can count as allies in AlliesAround but are never promoted, nor is a unit
    // that is already captain.
    return a && a->type != ActorType::Box && a->type != ActorType::Barracks && !a->isCaptain;
}
}  // namespace

Overlord::Overlord() {
    type = kind;
    isUnit = true;
    isEnemy = true;
    spriteColor = Helpers::Color255(159, 63, 63, 255);
    actorSpriteName = "overlord-helm";
}

std::vector<BoardPoint> Overlord::GetEnemyAttacks() {
    if (!cell) return {};
    return Patterns::WithoutEnemyHeld(cell->GetMainAndDiagonalPoints());
}

void Overlord::AutoMove() {
    MoveToDefend();
}

void Overlord::MoveToDefend() {
    if (!cell) return;
    std::vector<BoardPoint> moves = GetEnemyAttacks();
    std::erase(moves, lastPoint);
    if (KorrinCell* prey = Patterns::FirstPlayerHeld(moves)) {
        // Saved before Move changes the cell, and only on an attack, so wandering leaves the
        // barred point as it was.
        lastPoint = cell->point;
        Move(prey->point);
        SoundManager::Instance()->PlaySound("dwarf");
        return;
    }
    moves = Patterns::WithoutOccupied(moves);
    if (moves.empty()) return;
    // The Overlord stands next to every candidate, so it counts the same for each.
    BoardPoint best = moves.front();
    size_t bestCount = 0;
    for (BoardPoint c : moves) {
        const size_t count = AlliesAround(c);
        // Strictly greater, so the earliest candidate wins a tie: counts 0, 2, 2 pick the second.
        // If all are 0, the first is kept.
        if (count > bestCount) {
            best = c;
            bestCount = count;
        }
    }
    Move(best);
    BuffAdjacent();
}

void Overlord::BuffAdjacent() {
    adjacentEnemyPoints.clear();
    if (!cell) return;
    for (BoardPoint p : cell->AdjacentEnemyPoints()) {
        if (Promotable(p)) adjacentEnemyPoints.push_back(p);
    }
    Helpers::Shuffle(adjacentEnemyPoints);
    if (adjacentEnemyPoints.empty()) return;
    KorrinCell::CellIfExists(adjacentEnemyPoints.front())->actor->SetCaptain(true);
    SoundManager::Instance()->PlaySound("promote");
}
