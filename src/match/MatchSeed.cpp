#include "match/MatchSeed.h"

#include "match/GenerationValues.h"
#include "support/Helpers.h"

std::uint64_t MatchSeed::current_ = 0;

std::uint64_t MatchSeed::Choose() {
    if (const auto fresh = Helpers::rng.freshSeed()) {
        current_ = *fresh;
        return current_;
    }
    // One word: a seed a player reads out has ten digits at most.
    const std::uint64_t seed = Helpers::rng.NextUInt();
    Use(seed);
    GenerationValues::Forget();
    return seed;
}

void MatchSeed::Use(std::uint64_t seed) {
    Helpers::Seed(seed);
    current_ = seed;
}
