#pragma once

#include <cstdint>
#include <optional>

// A small generator with a fixed algorithm (PCG32, seeded through splitmix64), so a seed
// gives the same game on every machine and standard library. Until it is seeded it seeds
// itself from the clock on its first draw.
class Rng {
  public:
    constexpr Rng() = default;
    explicit Rng(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed);
    // The generator's own two-word start, for checking against published sequences.
    void SeedStream(std::uint64_t initState, std::uint64_t initSequence);
    // A seed that differs from run to run (and between generators seeded together).
    static std::uint64_t ClockSeed();
    // The seed of the last Seed call while nothing has been drawn since; none otherwise.
    std::optional<std::uint64_t> freshSeed() const;
    // The generator's two words, for telling two runs apart.
    std::uint64_t stateWord() const { return state_; }
    std::uint64_t increment() const { return increment_; }

    std::uint32_t NextUInt();
    // Uniform in [0, n), without modulo bias; 0 when n is not positive.
    int NextInt(int n);
    // Uniform in [a, b); a when the range is empty.
    int NextInt(int a, int b);
    // Uniform in [0, 1), 53 bits.
    double NextDouble();
    // Uniform in [0, 1), 24 bits, so it never rounds up to 1 as a float.
    float NextFloat();

  private:
    std::uint32_t Below(std::uint32_t bound);
    void EnsureSeeded();

    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
    bool seeded_ = false;
    std::optional<std::uint64_t> seed_;
    bool drawn_ = false;
};
