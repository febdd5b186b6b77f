#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/sim/Bot.h"

// Tries the most promising steps of every ready unit, looks at what each could strike from
// there and takes the step back, as a player may before striking; then plays the step with
// the best step and strike together. What cannot be taken back (a step that kills) counts
// as played.
class LookaheadBot : public Bot {
  public:
    // Steps tried a unit, the best first by the greedy step's measure.
    static constexpr size_t STEPS_TRIED = 6;

    using Bot::Bot;
    std::string name() const override { return "lookahead"; }
    BotAction Choose(const BotView& view) override;

  private:
    struct Candidate {
        BoardPoint unit;
        BoardPoint step;
        double score = 0;
        double landing = 0;
    };

    // Starts over from the board as it is now.
    void Plan(const BotView& view);
    // Selects `unit` when another or none is, else clicks `step`.
    static BotAction Reach(const BotView& view, BoardPoint unit, BoardPoint step);
    std::optional<BotAction> Survey(const BotView& view);

    std::array<std::array<BotView::Cell, BotView::SIDE>, BotView::SIDE> planned_{};
    std::vector<BoardPoint> unsurveyed_;
    std::vector<Candidate> candidates_;
    size_t tried_ = 0;
    // A step has been clicked and its strikes wait to be read.
    bool trying_ = false;
    bool committed_ = false;
    bool planning_ = false;
};
