/*
 * Answers a popup first, then picks a target while attacking, a lit move, a ready unit or, with
 * none of these, a cell by two picked coordinates.
 */
#include "app/sim/RandomBot.h"

BotAction RandomBot::Choose(const BotView& view) {
    if (view.popupButtons > 0) return BotAction::Press(1);
    if (view.attacking && !view.targets.empty())
        return BotAction::Click(PickOf(view.targets).point);
    if (!view.moves.empty()) return BotAction::Click(PickOf(view.moves));
    const auto ready = view.ReadyUnits();
    if (!ready.empty()) return BotAction::Click(PickOf(ready));
    return BotAction::Click({Pick(BotView::SIDE), Pick(BotView::SIDE)});
}
