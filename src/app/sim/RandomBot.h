#pragma once

#include "app/sim/Bot.h"

// Any lit cell, any ready unit: the floor under every other bot's figures.
class RandomBot : public Bot {
  public:
    using Bot::Bot;
    std::string name() const override { return "random"; }
    BotAction Choose(const BotView& view) override;
};
