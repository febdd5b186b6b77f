#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A seed as a person types it on a command line or in a script, read the same way by
// every program: decimal digits only, from 0 to 2^64 - 1. No sign, no octal, no hex, so
// "-1" or "010" cannot quietly become a different game.
class SeedText {
  public:
    SeedText() = delete;

    static std::optional<std::uint64_t> Parse(std::string_view text);
    // What to tell the person who typed `text`.
    static std::string Problem(std::string_view text);
};
