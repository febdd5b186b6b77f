#include "app/sim/LookaheadBot.h"

#include <algorithm>

#include "app/sim/BotScore.h"
#include "app/sim/GreedyBot.h"

void LookaheadBot::Plan(const BotView& view) {
    planned_ = view.cells;
    unsurveyed_ = view.ReadyUnits();
    candidates_.clear();
    tried_ = 0;
    trying_ = false;
    committed_ = false;
    planning_ = true;
}

BotAction LookaheadBot::Reach(const BotView& view, BoardPoint unit, BoardPoint step) {
    if (view.selected == unit) return BotAction::Click(step);
    // Another unit's moves lit: let it go first, a click on it deselects.
    if (view.selected) return BotAction::Click(*view.selected);
    return BotAction::Click(unit);
}

std::optional<BotAction> LookaheadBot::Survey(const BotView& view) {
    while (!unsurveyed_.empty()) {
        const BoardPoint unit = unsurveyed_.front();
        if (view.selected != unit) return Reach(view, unit, unit);
        std::vector<Candidate> steps;
        for (BoardPoint p : view.moves) {
            if (BotView::OnBoard(p) && view.At(p).player) continue;
            steps.push_back({unit, p, BotScore::Step(view, p), BotScore::Landing(view, p)});
        }
        std::stable_sort(steps.begin(), steps.end(),
                         [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
        if (steps.size() > STEPS_TRIED) steps.resize(STEPS_TRIED);
        candidates_.insert(candidates_.end(), steps.begin(), steps.end());
        unsurveyed_.erase(unsurveyed_.begin());
    }
    return std::nullopt;
}

BotAction LookaheadBot::Choose(const BotView& view) {
    if (view.popupButtons > 0) return BotAction::Press(1);
    if (view.attacking) {
        if (trying_ && view.canTakeBack) {
            Candidate& tried = candidates_[tried_];
            // Its cell's threat as the best strike leaves it, in place of the threat before.
            double strike = BotScore::Threat(view, tried.step);
            for (size_t i = 0; i < view.targets.size(); ++i) {
                const double score = BotScore::Strike(view, tried.step, view.targets[i]);
                strike = i == 0 ? score : std::max(strike, score);
            }
            tried.score = tried.landing + strike;
            trying_ = false;
            ++tried_;
            return BotAction::TakeBack(tried.step);
        }
        // Played, or past taking back: strike as well as it can and plan afresh after.
        planning_ = false;
        trying_ = false;
        if (view.targets.empty()) return GreedyBot(0).Choose(view);
        return BotAction::Click(view.targets[BotScore::BestTarget(view)].point);
    }
    // A step played, or one with no strike to look at, has changed the board.
    if (!planning_ || committed_ || view.cells != planned_) Plan(view);
    trying_ = false;
    if (auto action = Survey(view)) return *action;
    if (candidates_.empty()) {
        // Nothing worth trying: play as the greedy bot would.
        planning_ = false;
        return GreedyBot(0).Choose(view);
    }
    if (tried_ < candidates_.size()) {
        const Candidate& next = candidates_[tried_];
        trying_ = view.selected == next.unit;
        return Reach(view, next.unit, next.step);
    }
    // The first of the best, so equal scores keep the greedy order.
    const Candidate* chosen = &candidates_.front();
    for (const Candidate& c : candidates_) {
        if (c.score > chosen->score) chosen = &c;
    }
    committed_ = view.selected == chosen->unit;
    return Reach(view, chosen->unit, chosen->step);
}
