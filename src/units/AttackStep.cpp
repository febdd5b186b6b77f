/*
 * Carries a player unit's strike from lighting its targets to ending its action. Between Begin and
 * End, a unit's FinishAttack gathers cells with CollectCells and hits them with StrikeAll.
 */
#include "units/AttackStep.h"

#include "board/Actor.h"
#include "board/Board.h"
#include "board/KorrinCell.h"

void AttackStep::Begin(Actor& unit) {
    Board* board = Board::Instance();
    board->attackState = true;
    // Without a target there is no strike to lead to End, so the action is finished here.
    if (!board->HighlightAttacks(&unit)) unit.AttacksDone();
}

void AttackStep::CollectCells(const std::vector<BoardPoint>& points,
                              std::vector<engine::Ref<KorrinCell>>& cells) {
    cells.clear();
    for (KorrinCell* c : KorrinCell::ToCells(points))
        cells.emplace_back(c);
}

void AttackStep::StrikeAll(const std::vector<engine::Ref<KorrinCell>>& cells) {
    // A copy: a blast set off by one strike must not disturb the walk over the rest.
    const std::vector<engine::Ref<KorrinCell>> targets = cells;
    for (const auto& ref : targets) {
        if (KorrinCell* c = ref.get()) c->AttackCell();
    }
}

void AttackStep::End(Actor& unit) {
    Board::Instance()->RemoveHighlightedAttacks();
    unit.AttacksDone();
}
