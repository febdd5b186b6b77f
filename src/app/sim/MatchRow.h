#pragma once

#include <cstdint>
#include <map>
#include <string>

// One simulated match: what was asked for and what came of it.
struct MatchRow {
    std::uint64_t match = 0;
    std::uint64_t seed = 0;
    std::string world = "light";
    std::string mode = "ranked";
    int rank = 1;
    std::string bot;
    // "win", "loss", or "stuck" when the bot ran out of actions first.
    std::string result;
    int floors = 0;
    int turns = 0;
    int kills = 0;
    int lost = 0;
    int rankBefore = 1;
    int valueBefore = 0;
    int rankAfter = 1;
    int valueAfter = 0;
    // Enemies (and board objects) struck down, by kind name.
    std::map<std::string, int> killsByKind;

    // Rank and position within it on one scale: a rank is 100 points.
    int LadderBefore() const { return rankBefore * 100 + valueBefore; }
    int LadderAfter() const { return rankAfter * 100 + valueAfter; }
    bool operator==(const MatchRow&) const = default;
};
