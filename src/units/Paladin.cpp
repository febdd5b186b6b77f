/*
 * Strikes a single neighbour, then goes round all its neighbours to refresh exhausted allies, and
 * only then ends the attack. MarkMoves is the visible side of the same rule, flagging the Wizards
 * that RefreshNearby passes over.
 */
#include "units/Paladin.h"

#include "board/Board.h"
#include "board/HighlightColors.h"
#include "board/KorrinCell.h"
#include "support/Helpers.h"
#include "support/SoundManager.h"
#include "units/AttackStep.h"
#include "units/Patterns.h"

Paladin::Paladin() : PlayerUnit(kind, "flat-hammer", 3) {}

std::vector<BoardPoint> Paladin::GetPointsToAttack() {
    if (!cell) return {};
    // Cells held by player units are dropped, so the hammer cannot be aimed at an ally.
    return Patterns::WithoutPlayerHeld(cell->GetMainAndDiagonalPoints());
}

std::vector<BoardPoint> Paladin::GetPointsToDamage(BoardPoint point) {
    return {point};
}

void Paladin::FinishAttack(BoardPoint point) {
    SoundManager::Instance()->PlaySound("hammer");
    AttackStep::CollectCells(GetPointsToDamage(point), cellsToAttack);
    AttackStep::StrikeAll(cellsToAttack);
    RefreshNearby();
    AttackStep::End(*this);
}

void Paladin::RefreshNearby() {
    if (!cell) return;
    bool refreshed = false;
    for (BoardPoint p : cell->GetMainAndDiagonalPoints()) {
        KorrinCell* neighbour = KorrinCell::CellIfExists(p);
        if (!neighbour) continue;
        Actor* ally = neighbour->actor.get();
        // The player-unit test comes first because ally may be null on an empty cell.
        if (neighbour->hasPlayerUnit() && ally->exhausted && ally->type != ActorType::Wizard) {
            ally->Refresh();
            refreshed = true;
        }
        // Done for each neighbour that exists, refreshed or not. The order matters: the second
        // call brings back the default colour.
        neighbour->SetColor(HighlightColors::Selected(), 0);
        neighbour->SetColor(neighbour->defaultColor, 2);
    }
    // Played once however many allies were refreshed, and not at all if none were.
    if (refreshed) SoundManager::Instance()->PlaySound("blessing");
}

void Paladin::MarkMoves(Board& board) {
    // Wizards are marked wherever they stand on the board, not just beside the Paladin.
    for (const auto& ref : board.units) {
        Actor* other = ref.get();
        if (!other || other->type != ActorType::Wizard || !other->cell) continue;
        if (engine::SpriteRenderer* icon = board.CreateLooseIcon(*other->cell)) {
            icon->sprite = Helpers::GetSprite("interdiction");
            icon->color = HighlightColors::Attack();
            // Kept in the board's list so that the icons can be found again later.
            board.paladinIcons.emplace_back(icon);
        }
    }
}
