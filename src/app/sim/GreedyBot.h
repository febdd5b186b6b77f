#pragma once

#include "app/sim/Bot.h"

// The strike that kills most at once, captains first; the step that kills or closes in on a
// captain, off the threatened cells and off its allies.
class GreedyBot : public Bot {
  public:
    using Bot::Bot;
    std::string name() const override { return "greedy"; }
    BotAction Choose(const BotView& view) override;

    // The best step of the lit moves; none when no move is lit (or, without `ontoAllies`,
    // when every lit move lands on an ally).
    static std::optional<BoardPoint> BestStep(const BotView& view, bool ontoAllies);
    // The ready unit nearest a captain, board order among equals.
    static std::optional<BoardPoint> NextUnit(const BotView& view);
};
