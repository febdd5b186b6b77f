#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/sim/BotAction.h"
#include "app/sim/BotView.h"

// A player that is a program: it is shown what a player sees and answers with a player's
// action, which the match then carries out through the ordinary input.
class Bot {
  public:
    explicit Bot(std::uint64_t seed) : random_(seed) {}
    virtual ~Bot() = default;

    virtual std::string name() const = 0;
    virtual BotAction Choose(const BotView& view) = 0;

    // The names MakeBot knows.
    static const std::vector<std::string>& Names();
    // None for a name not in Names().
    static std::unique_ptr<Bot> Make(const std::string& name, std::uint64_t seed);

  protected:
    // Not a standard distribution: their results differ between standard libraries.
    int Pick(int count) { return static_cast<int>(random_() % static_cast<std::uint64_t>(count)); }
    template <class T>
    const T& PickOf(const std::vector<T>& items) {
        return items[static_cast<size_t>(Pick(static_cast<int>(items.size())))];
    }

  private:
    std::mt19937_64 random_;
};
