/*
 * Accepts a seed only when the whole text is ASCII digits and the value fits in 64 bits.
 */
#include "support/SeedText.h"

#include <algorithm>
#include <charconv>

std::optional<std::uint64_t> SeedText::Parse(std::string_view text) {
    const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (!digitsOnly) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Too large a value sets ec, so 18446744073709551616 is refused, while "010" passes as ten.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string SeedText::Problem(std::string_view text) {
    return "a seed is a whole number from 0 to 18446744073709551615, not \"" + std::string(text) +
           "\"";
}
