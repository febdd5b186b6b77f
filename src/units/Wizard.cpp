/*
 * Builds the Wizard's strike, which trades the contents of a cell and its mirror.
 * `GetPointsToAttack` offers the cells that can be aimed at, `GetPointsToDamage` pairs the aimed
 * cell with its mirror, and `FinishAttack` carries out the swap. All of them take the partner cell
 * from `Mirror`.
 */
#include "units/Wizard.h"

#include <algorithm>

#include "board/Board.h"
#include "board/Directions.h"
#include "board/KorrinCell.h"
#include "support/MonoExtensions.h"
#include "support/SoundManager.h"
#include "units/AttackStep.h"
#include "units/Dwarf.h"
#include "units/Patterns.h"

Wizard::Wizard() : PlayerUnit(kind, "crystal-wand", 2) {}

BoardPoint Wizard::Mirror(BoardPoint point) {
    // Coordinates start at 0, so column 0 goes to width - 1 and back; mirroring twice gives the
    // first point again.
    return {Board::width - 1 - point.x, Board::height - 1 - point.y};
}

std::vector<BoardPoint> Wizard::GetPointsToAttack() {
    if (!cell) return {};
    return Patterns::Square(cell->point);
}

std::vector<BoardPoint> Wizard::GetPointsToDamage(BoardPoint point) {
    return {point, Mirror(point)};
}

void Wizard::FinishAttack(BoardPoint point) {
    SoundManager::Instance()->PlaySound("swap");
    KorrinCell* aimed = KorrinCell::CellIfExists(point);
    KorrinCell* mirrored = KorrinCell::CellIfExists(Mirror(point));
    if (aimed && mirrored) {
        // Both actors are read before either cell is cleared, because the cells are emptied before
        // they are refilled.
        Actor* a = aimed->actor.get();
        Actor* b = mirrored->actor.get();
        aimed->RemoveActor();
        mirrored->RemoveActor();
        // An empty side is skipped, so a lone actor simply moves across.
        if (b) aimed->SetActor(b);
        if (a) mirrored->SetActor(a);
        if (a && b && a->isEnemy && b->isEnemy) {
            // A Box's blast can already have taken the other enemy down; it dies once.
            if (!a->isShielded && !a->dying) a->Kill();
            if (!b->isShielded && !b->dying) b->Kill();
        }
    }
    AttackStep::End(*this);
    MonoExtensions::CallActionDelayed(*Board::Instance(), [] { Dwarf::RecheckBuffs(); });
}
