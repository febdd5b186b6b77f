/*
 * Writes floating-point numbers as the shortest text that reads back the same, and parses them
 * again. The portable versions build on snprintf, strtof and strtod: Shortest tries one precision
 * after another through ReadBack, and Read lets NumberEnd mark off the number before converting
 * it. The public functions forward to these where libc++ lacks the standard conversions, and to
 * to_chars and from_chars elsewhere.
 */
#include "engine/FloatChars.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// A float is read by strtof directly, since going through double would round twice and could land
// on a neighbouring value.
template <class F>
F ReadBack(const char* text) {
    if constexpr (sizeof(F) == sizeof(float)) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

template <class F>
std::string Shortest(F value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // Taken from the sign bit, not a comparison, so that negative zero comes out as "-0".
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0) return sign + "0";
    // The fewest significant digits that read back as the value.
    char buffer[64];
    // max_digits10 digits are enough to restore any value, so the last round succeeds if no
    // earlier one did.
    for (int digits = 1; digits <= std::numeric_limits<F>::max_digits10; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
        if (ReadBack<F>(buffer) == value) break;
    }
    // Steps over the minus sign that snprintf wrote; the sign is put back on return.
    const std::string text = buffer + sign.size();
    const auto e = text.find('e');
    std::string mantissa;
    for (char c : text.substr(0, e))
        if (c != '.') mantissa += c;
    // For 12.5 the buffer holds "1.25e+01", which gives the mantissa "125" and the exponent 1.
    const int exponent = std::atoi(text.c_str() + e + 1);

    std::string scientific = mantissa.substr(0, 1);
    if (mantissa.size() > 1) scientific += "." + mantissa.substr(1);
    char power[16];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += power;

    std::string fixed;
    const int whole = exponent + 1;
    // A fixed form longer than the scientific one is never written, so never made.
    const auto digits = static_cast<int>(mantissa.size());
    // 100000 would take 6 characters against 5 for "1e+05", so it stays scientific. 0.00015 has
    // whole -3 and takes 2 + 3 + 2 = 7, as many as "1.5e-04", and a tie goes to the fixed form.
    const int fixedLength = whole >= digits ? whole : whole <= 0 ? 2 - whole + digits : digits + 1;
    // This return also keeps the "%.0f" below within the buffer, as a huge double would print
    // hundreds of digits.
    if (fixedLength > static_cast<int>(scientific.size())) return sign + scientific;
    if (whole <= 0) {
        fixed = "0." + std::string(static_cast<size_t>(-whole), '0') + mantissa;
    } else if (static_cast<size_t>(whole) >= mantissa.size()) {
        // A whole number is written with all its digits: of the texts as short that read
        // back as it, that one is nearest.
        std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(static_cast<double>(value)));
        fixed = buffer;
    } else {
        fixed = mantissa.substr(0, static_cast<size_t>(whole)) + "." +
                mantissa.substr(static_cast<size_t>(whole));
    }
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

// The word must be given in lower case, as only the text is lowered.
bool StartsWithWord(const char* first, const char* last, const char* word) {
    for (; *word; ++word, ++first) {
        if (first == last || std::tolower(static_cast<unsigned char>(*first)) != *word) {
            return false;
        }
    }
    return true;
}

// The end of the number at the start of the text, or `first` when there is none.
const char* NumberEnd(const char* first, const char* last) {
    const char* at = first;
    if (at != last && *at == '-') ++at;
    // The longer word comes first, or "infinity" would end after "inf".
    for (const char* word : {"infinity", "inf", "nan"}) {
        if (StartsWithWord(at, last, word)) return at + std::char_traits<char>::length(word);
    }
    const auto digits = [&](const char*& p) {
        const char* start = p;
        while (p != last && std::isdigit(static_cast<unsigned char>(*p)))
            ++p;
        return p - start;
    };
    auto count = digits(at);
    if (at != last && *at == '.') {
        ++at;
        count += digits(at);
    }
    // A lone "-" or "." has no digits and so is no number.
    if (count == 0) return first;
    if (at != last && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
        // An exponent without digits is left out: "2e+" ends right after the 2.
        if (digits(exponent) > 0) at = exponent;
    }
    return at;
}

template <class F>
std::from_chars_result Read(const char* first, const char* last, F& value) {
    const char* end = NumberEnd(first, last);
    if (end == first) return {first, std::errc::invalid_argument};
    // The copy gives strtof and strtod the terminator they need and stops them from reading past
    // the marked end, as they would with the hexadecimal "0x10", of which only "0" is taken.
    const std::string text(first, end);
    // The conversions set errno on failure but do not clear it on success.
    errno = 0;
    const F read = ReadBack<F>(text.c_str());
    // Below the smallest normal number is still a number; only zero or infinity for a number
    // that is neither is out of range.
    if (errno == ERANGE && (std::isinf(read) || read == 0)) {
        // As with from_chars, value keeps its old content on an error.
        return {end, std::errc::result_out_of_range};
    }
    value = read;
    return {end, std::errc()};
}

}  // namespace

namespace portable {
std::string ShortestFloatText(float value) {
    return Shortest(value);
}
std::string ShortestFloatText(double value) {
    return Shortest(value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return Read(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return Read(first, last, value);
}
}  // namespace portable

// libc++ 14 has neither.
#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_to_chars)

std::string ShortestFloatText(float value) {
    return portable::ShortestFloatText(value);
}
std::string ShortestFloatText(double value) {
    return portable::ShortestFloatText(value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return portable::FloatFromChars(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return portable::FloatFromChars(first, last, value);
}

#else

namespace {

template <class F>
std::string StandardShortest(F value) {
    char buffer[64];
    // Without a format, to_chars also picks the shorter form and prefers fixed on a tie, the rule
    // Shortest follows.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "nan";
}
}  // namespace

std::string ShortestFloatText(float value) {
    return StandardShortest(value);
}
std::string ShortestFloatText(double value) {
    return StandardShortest(value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#endif

}  // namespace engine
