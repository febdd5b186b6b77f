#pragma once

#include <cstdint>

// The seed a match is played from, shown on its screen, so that `torvane --seed N` plays
// the same match again.
class MatchSeed {
  public:
    MatchSeed() = delete;

    // As a match scene starts. The seed the generator was just given stays, when nothing has
    // drawn from it since. Otherwise the match gets a seed of its own, drawn from the
    // generator, and starts as a new run given that seed would: the generation tables are
    // made again at the match's start.
    static std::uint64_t Choose();
    // Seeds the generator for a match played again from its recording.
    static void Use(std::uint64_t seed);
    // The seed of the match being played.
    static std::uint64_t current() { return current_; }

  private:
    static std::uint64_t current_;
};
