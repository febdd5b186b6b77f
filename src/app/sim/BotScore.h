#pragma once

#include "app/sim/BotView.h"

// How much good a strike or a step does at once, as the greedy bots weigh it: captains
// clear floors, so they count most; an ally struck counts against.
class BotScore {
  public:
    BotScore() = delete;

    static double Target(const BotView& view, const BotView::Target& target);
    static double Step(const BotView& view, BoardPoint to);
    // What standing on a threatened cell costs, or 0.
    static double Threat(const BotView& view, BoardPoint at);
    // A step's worth without the threat on its cell: what it fells and how near it comes.
    static double Landing(const BotView& view, BoardPoint to);
    // Striking `target` from `at`, and whether `at` is still threatened by an enemy the strike
    // leaves standing.
    static double Strike(const BotView& view, BoardPoint at, const BotView::Target& target);
    // The best of the lit targets; none lit reads as the first.
    static size_t BestTarget(const BotView& view);
    // Cells to the nearest captain; twice the board's side when none is left.
    static int DistanceToCaptain(const BotView& view, BoardPoint from);
};
