/*
 * Draws random numbers by stepping a 64-bit state and scrambling its old value into 32 bits; the
 * integer and floating-point draws are all built on NextUInt. The first draw seeds the generator
 * if nothing else has. The same seed and the same order of calls give the same numbers.
 */
#include "support/Rng.h"

#include <atomic>
#include <chrono>
#include <random>

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t kMultiplier = 6364136223846793005ull;

}  // namespace

void Rng::Seed(std::uint64_t seed) {
    std::uint64_t mix = seed;
    const std::uint64_t initState = SplitMix64(mix);
    const std::uint64_t initSequence = SplitMix64(mix);
    SeedStream(initState, initSequence);
    // Must follow SeedStream, which clears seed_ and draws twice.
    seed_ = seed;
    drawn_ = false;
}

void Rng::SeedStream(std::uint64_t initState, std::uint64_t initSequence) {
    // Set first: NextUInt below would otherwise seed from the clock and come back here without
    // end.
    seeded_ = true;
    state_ = 0;
    // The increment has to be odd for the state to run through all its 2^64 values.
    increment_ = (initSequence << 1u) | 1u;
    NextUInt();
    state_ += initState;
    NextUInt();
    seed_.reset();
}

std::optional<std::uint64_t> Rng::freshSeed() const {
    if (drawn_) return std::nullopt;
    return seed_;
}

std::uint64_t Rng::ClockSeed() {
    // The counter keeps two generators seeded in the same tick apart.
    static std::atomic<std::uint64_t> counter{0};
    std::uint64_t seed = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    seed ^= static_cast<std::uint64_t>(std::random_device{}()) << 32;
    seed += ++counter * 0xD1B54A32D192ED03ull;
    return SplitMix64(seed);
}

void Rng::EnsureSeeded() {
    if (!seeded_) Seed(ClockSeed());
}

std::uint32_t Rng::NextUInt() {
    EnsureSeeded();
    drawn_ = true;
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // With a rotation of 0 the mask makes the left shift 0 too, where 32 would be undefined.
    return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

// The bound must not be 0. For 10 the threshold is 2^32 mod 10 = 6: dropping 0 to 5 leaves
// 4294967290 values, a multiple of 10.
std::uint32_t Rng::Below(std::uint32_t bound) {
    // Values under the threshold would favour the low results; draw again.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = NextUInt();
        if (r >= threshold) return r % bound;
    }
}

int Rng::NextInt(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(Below(static_cast<std::uint32_t>(n)));
}

int Rng::NextInt(int a, int b) {
    if (a >= b) return a;
    // The difference is taken in 64 bits: from -2000000000 to 2000000000 the span is 4000000000,
    // too large for an int.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(static_cast<std::int64_t>(a) + Below(span));
}

double Rng::NextDouble() {
    const std::uint32_t high = NextUInt() >> 5u;  // 27 bits
    const std::uint32_t low = NextUInt() >> 6u;   // 26 bits
    // Joins the parts as (high * 2^26 + low) / 2^53, so the largest result is 1 - 2^-53.
    return (high * 67108864.0 + low) / 9007199254740992.0;
}

float Rng::NextFloat() {
    return static_cast<float>(NextUInt() >> 8u) / 16777216.0f;
}
