/*
 * Puts numbers on strikes and steps by adding up the Worth of the cells they hit, with a penalty
 * for a threatened cell and, for steps, a slight pull towards captains. The functions keep no
 * state and read only the BotView they are given.
 */
#include "app/sim/BotScore.h"

#include <cstdlib>
#include <limits>

namespace {

constexpr double CAPTAIN = 3;
constexpr double ENEMY = 1;
constexpr double SHIELDED = 0.25;
constexpr double ALLY = -10;
constexpr double THREATENED = -1.5;
// A small pull towards the captains, so a step with nothing to gain still closes in.
constexpr double PER_CELL_FROM_CAPTAIN = -0.05;

// The order of the tests decides: a shielded captain is worth 0.25, not 3.
double Worth(const BotView::Cell& cell) {
    if (cell.player) return ALLY;
    if (!cell.enemy) return 0;
    if (cell.shielded) return SHIELDED;
    return cell.captain ? CAPTAIN : ENEMY;
}

}  // namespace

int BotScore::DistanceToCaptain(const BotView& view, BoardPoint from) {
    // On an 8 by 8 board no two cells are more than 14 steps apart, so 16 cannot be a real
    // distance.
    int best = 2 * BotView::SIDE;
    for (int y = 0; y < BotView::SIDE; ++y) {
        for (int x = 0; x < BotView::SIDE; ++x) {
            if (!view.cells[y][x].captain) continue;
            const int d = std::abs(x - from.x) + std::abs(y - from.y);
            if (d < best) best = d;
        }
    }
    return best;
}

double BotScore::Target(const BotView& view, const BotView::Target& target) {
    double score = 0;
    for (BoardPoint p : target.damaged) {
        if (BotView::OnBoard(p)) score += Worth(view.At(p));
    }
    return score;
}

double BotScore::Landing(const BotView& view, BoardPoint to) {
    if (!BotView::OnBoard(to)) return 0;
    // A plain enemy two cells from the nearest captain gives 1 - 0.05 * 2 = 0.9, and Step makes
    // that -0.6 if the cell is threatened.
    return Worth(view.At(to)) + PER_CELL_FROM_CAPTAIN * DistanceToCaptain(view, to);
}

double BotScore::Threat(const BotView& view, BoardPoint at) {
    return view.Threatened(at) ? THREATENED : 0;
}

double BotScore::Step(const BotView& view, BoardPoint to) {
    return Landing(view, to) + Threat(view, to);
}

double BotScore::Strike(const BotView& view, BoardPoint at, const BotView::Target& target) {
    std::vector<BoardPoint> felled;
    for (BoardPoint p : target.damaged) {
        // A shielded enemy does not count as felled, so its threat to the striker's cell still
        // costs.
        if (BotView::OnBoard(p) && view.At(p).enemy && !view.At(p).shielded) felled.push_back(p);
    }
    return Target(view, target) + (view.ThreatenedWithout(at, felled) ? THREATENED : 0);
}

size_t BotScore::BestTarget(const BotView& view) {
    size_t best = 0;
    double bestScore = -std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < view.targets.size(); ++i) {
        const double score = Target(view, view.targets[i]);
        // On a tie the earlier target stays.
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}
