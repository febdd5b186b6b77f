/*
 * Works out a match from its index by arithmetic alone, with no state carried between matches.
 */
#include "app/sim/SimPlan.h"

std::uint64_t SimPlan::SeedOf(std::uint64_t runSeed, std::uint64_t match) {
    // SplitMix64: neighbouring matches get seeds far apart.
    std::uint64_t z = runSeed + (match + 1) * 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

BotMatch::Spec SimPlan::SpecOf(std::uint64_t match) const {
    // Both lists must be non-empty, as their sizes are divisors. With 2 bots, 2 worlds and ranks 1
    // to 30, match 7 gets bot 1, world 1 and rank 2.
    const std::uint64_t b = bots.size(), w = worlds.size();
    const auto ranks = static_cast<std::uint64_t>(lastRank - firstRank + 1);
    BotMatch::Spec spec;
    spec.match = match;
    spec.seed = SeedOf(seed, match);
    spec.bot = bots[match % b];
    spec.dark = worlds[(match / b) % w];
    spec.rank = firstRank + static_cast<int>((match / (b * w)) % ranks);
    return spec;
}

std::vector<std::uint64_t> SimPlan::Indices() const {
    std::vector<std::uint64_t> indices;
    for (std::uint64_t i = shard; i < matches; i += shards)
        indices.push_back(i);
    return indices;
}
