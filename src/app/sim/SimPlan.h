#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/sim/BotMatch.h"

// Which matches a run plays: match i's bot, world and rank follow from i alone, bots
// turning fastest, then worlds, then ranks, and its seed from the run's seed and i. So a
// match is the same whichever worker, shard or machine plays it.
struct SimPlan {
    std::vector<std::string> bots = {"greedy"};
    // false for the Light World, true for the Dark.
    std::vector<bool> worlds = {false};
    int firstRank = 1;
    int lastRank = 30;
    std::uint64_t matches = 100;
    std::uint64_t seed = 1;
    // This run plays the matches i with i % shards == shard.
    std::uint64_t shard = 0;
    std::uint64_t shards = 1;

    BotMatch::Spec SpecOf(std::uint64_t match) const;
    // The matches of this shard, in order.
    std::vector<std::uint64_t> Indices() const;
    static std::uint64_t SeedOf(std::uint64_t runSeed, std::uint64_t match);
};
