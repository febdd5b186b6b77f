/*
 * Plays for the best immediate gain, with no search ahead. Choose takes the first case that fits:
 * answer a popup, strike the best target, take the best step, select a ready unit, and as a last
 * resort click a random cell.
 */
#include "app/sim/GreedyBot.h"

#include <limits>

#include "app/sim/BotScore.h"

std::optional<BoardPoint> GreedyBot::BestStep(const BotView& view, bool ontoAllies) {
    std::optional<BoardPoint> best;
    double bestScore = -std::numeric_limits<double>::infinity();
    for (BoardPoint p : view.moves) {
        if (!ontoAllies && BotView::OnBoard(p) && view.At(p).player) continue;
        const double score = BotScore::Step(view, p);
        if (score > bestScore) {
            bestScore = score;
            best = p;
        }
    }
    return best;
}

std::optional<BoardPoint> GreedyBot::NextUnit(const BotView& view) {
    std::optional<BoardPoint> best;
    int bestDistance = std::numeric_limits<int>::max();
    for (BoardPoint p : view.ReadyUnits()) {
        const int distance = BotScore::DistanceToCaptain(view, p);
        // Strictly less, so of two units equally near a captain the first in board order is kept.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = p;
        }
    }
    return best;
}

BotAction GreedyBot::Choose(const BotView& view) {
    // Its own strike asked about an ally only when that strike was still its best.
    if (view.popupButtons > 0) return BotAction::Press(1);
    if (view.attacking && !view.targets.empty()) {
        return BotAction::Click(view.targets[BotScore::BestTarget(view)].point);
    }
    if (!view.moves.empty()) {
        // Onto an ally only when nothing else is lit: that way the turn always goes on.
        if (const auto step = BestStep(view, false)) return BotAction::Click(*step);
        // With moves lit this pass finds one, so the code below runs only when none are.
        if (const auto step = BestStep(view, true)) return BotAction::Click(*step);
    }
    // No moves are lit here, so clicking the unit already selected is passed over in favour of a
    // random pick.
    if (const auto unit = NextUnit(view); unit && unit != view.selected) {
        return BotAction::Click(*unit);
    }
    const auto ready = view.ReadyUnits();
    if (!ready.empty()) return BotAction::Click(PickOf(ready));
    return BotAction::Click({Pick(BotView::SIDE), Pick(BotView::SIDE)});
}
