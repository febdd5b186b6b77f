/*
 * Holds the portable float writer and reader against std::to_chars and std::from_chars, which
 * serve as the reference. Writing is compared on chosen edge values, a sweep of float bits and
 * scattered doubles. Reading is compared on a table of texts, and a last test sends floats through
 * both directions.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/FloatChars.h"

namespace {

template <class F>
std::string Standard(F value) {
    // The shortest text of a double has at most 24 characters, so 64 always suffice and the error
    // code needs no check. No terminator is written; the end pointer gives the length.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// Values where the shortest text changes form, loses digits or needs them all.
const std::vector<double> kEdges = {
    0.0,
    -0.0,
    1.0,
    -1.0,
    0.1,
    0.5,
    1.5,
    100.0,
    1e5,
    123456.0,
    1e15,
    1e16,
    1e20,
    1e21,
    1e-4,
    1e-5,
    1e-7,
    0.3,
    2.0 / 3,
    1.0 / 60,
    12.375,
    1e300,
    -2.5e-300,
    5e-324,
    1e-45,
    3.4e38,
    1.17549435e-38,
    4096.5,
    999999.0,
    1e7,
    std::numeric_limits<double>::max(),
    std::numeric_limits<double>::min(),
};

TEST(FloatCharsTest, PortableTextIsTheStandardsShortestForFloatsAndDoubles) {
    for (const double d : kEdges) {
        SCOPED_TRACE(Standard(d));
        EXPECT_EQ(engine::portable::ShortestFloatText(d), Standard(d));
        const auto f = static_cast<float>(d);
        // 1e300 is too large for a float and becomes infinite, so only its double is compared.
        // 5e-324 becomes 0 and is still checked.
        if (std::isfinite(f)) {
            EXPECT_EQ(engine::portable::ShortestFloatText(f), Standard(f));
        }
    }
}

TEST(FloatCharsTest, PortableTextMatchesTheStandardOverASweepOfFloatBits) {
    // Every float bit pattern a fixed stride apart: all exponents, many mantissas.
    for (std::uint64_t bits = 0; bits < 0xFFFFFFFFu; bits += 0x0000A001u) {
        float value = 0;
        // The counter has 64 bits so that the last step passes 0xFFFFFFFF and ends the loop; a
        // 32-bit one would wrap round to a small number and go on.
        const auto word = static_cast<std::uint32_t>(bits);
        std::memcpy(&value, &word, sizeof value);
        // Patterns with all exponent bits set are infinities or NaNs and are left out.
        if (!std::isfinite(value)) continue;
        SCOPED_TRACE(Standard(value));
        // A fatal check stops at the first mismatch instead of reporting thousands.
        ASSERT_EQ(engine::portable::ShortestFloatText(value), Standard(value));
    }
}

TEST(FloatCharsTest, PortableTextMatchesTheStandardForScatteredDoubles) {
    std::uint64_t bits = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 20000; ++i) {
        // Unsigned overflow wraps by definition, and the start is fixed, so each run tests the
        // same 20000 patterns.
        bits = bits * 6364136223846793005u + 1442695040888963407u;
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        SCOPED_TRACE(Standard(value));
        ASSERT_EQ(engine::portable::ShortestFloatText(value), Standard(value));
    }
}

struct ReadCase {
    std::string text;
    bool ok;
    // How much of the text the number takes.
    size_t used;
};

// A number ends where its grammar does: "1e" takes 1 character because an exponent needs digits,
// and "0x10" takes only the 0. A leading plus or space is refused.
TEST(FloatCharsTest, PortableReadingTakesWhatTheStandardTakes) {
    const std::vector<ReadCase> cases = {
        {"1", true, 1},    {"-2.5", true, 4},     {"1e3", true, 3},  {"1e", true, 1},
        {"1e+", true, 1},  {".5", true, 2},       {"5.", true, 2},   {"inf", true, 3},
        {"-inf", true, 4}, {"infinity", true, 8}, {"nan", true, 3},  {"+1", false, 0},
        {" 1", false, 0},  {"", false, 0},        {"-", false, 0},   {".", false, 0},
        {"0x10", true, 1}, {"1.5x", true, 3},     {"1e-7", true, 4}, {"2E2", true, 3},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        const char* first = c.text.data();
        const char* last = first + c.text.size();
        double standard = 7, portable = 7;
        const auto s = std::from_chars(first, last, standard);
        const auto p = engine::portable::FloatFromChars(first, last, portable);
        EXPECT_EQ(p.ec == std::errc(), c.ok);
        EXPECT_EQ(s.ec, p.ec);
        if (!c.ok) continue;
        EXPECT_EQ(static_cast<size_t>(p.ptr - first), c.used);
        EXPECT_EQ(s.ptr, p.ptr);
        // NaN is unequal even to itself, so comparing it would fail on a correct result.
        if (!std::isnan(standard)) {
            EXPECT_EQ(portable, standard);
        }
    }
}

TEST(FloatCharsTest, PortableTextReadsBackAsTheSameFloat) {
    for (const double d : kEdges) {
        // Values that overflow to infinity are not skipped here, so infinity must survive the
        // round trip too.
        const auto f = static_cast<float>(d);
        const std::string text = engine::portable::ShortestFloatText(f);
        SCOPED_TRACE(text);
        float back = 0;
        const auto r =
            engine::portable::FloatFromChars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(r.ec, std::errc());
        EXPECT_EQ(r.ptr, text.data() + text.size());
        // -0.0 equals 0.0, so the comparison below would not notice a lost minus sign.
        EXPECT_EQ(std::signbit(back), std::signbit(f));
        EXPECT_EQ(back, f);
    }
}

}  // namespace
