/*
 * Splits a script line into words once, in the constructor, and reads arguments from those words
 * on demand. The number readers accept a word only as a whole and throw a CommandError otherwise.
 * SecondsArg adds a range check to FloatArg, which adds a finiteness check to the shared parser.
 */
#include "app/cli/ScriptLine.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "app/cli/CommandError.h"
#include "engine/FloatChars.h"
#include "support/SeedText.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

CommandError NotANumber(const std::string& word) {
    return CommandError("\"" + word + "\" is not a number");
}

template <class T>
T Parse(const std::string& word) {
    T value{};
    const char* first = word.data();
    const char* last = first + word.size();
    // from_chars takes no leading '+', which people write anyway.
    if (first != last && *first == '+') ++first;
    const auto [end, ec] = [&] {
        if constexpr (std::is_floating_point_v<T>) {
            return engine::FloatFromChars(first, last, value);
        } else {
            return std::from_chars(first, last, value);
        }
    }();
    // "12x" stops short of the end, a lone "+" leaves nothing to read, and 3000000000 is out of
    // range for an int; each is refused.
    if (ec != std::errc() || end != last || first == last) throw NotANumber(word);
    return value;
}

}  // namespace

ScriptLine::ScriptLine(std::string text) : text_(std::move(text)) {
    // Scripts written on other systems end their lines with "\r\n".
    while (!text_.empty() && (text_.back() == '\r' || text_.back() == '\n'))
        text_.pop_back();
    size_t i = 0;
    while (i < text_.size()) {
        while (i < text_.size() && IsBlank(text_[i]))
            ++i;
        if (i == text_.size()) break;
        const size_t start = i;
        while (i < text_.size() && !IsBlank(text_[i]))
            ++i;
        words_.push_back(text_.substr(start, i - start));
        // Just past the word, where RestAfterArgs starts: for "echo  a  b" and no arguments it
        // skips from 4 to 6 and returns "a  b", inner blanks kept.
        ends_.push_back(i);
    }
}

std::string ScriptLine::RestAfterArgs(size_t args) const {
    const size_t word = args;  // index of the last word before the rest (0 is the command)
    if (word >= ends_.size()) return "";
    size_t i = ends_[word];
    while (i < text_.size() && IsBlank(text_[i]))
        ++i;
    return text_.substr(i);
}

int ScriptLine::IntArg(size_t index) const {
    return Parse<int>(Arg(index));
}

std::uint64_t ScriptLine::UnsignedArg(size_t index) const {
    const std::string& word = Arg(index);
    // Goes through the parser that the game's --seed option uses, so both take the same spellings.
    const auto value = SeedText::Parse(word);
    if (!value) throw NotANumber(word);
    return *value;
}

float ScriptLine::FloatArg(size_t index) const {
    const float value = Parse<float>(Arg(index));
    if (!std::isfinite(value)) throw NotANumber(Arg(index));
    return value;
}

float ScriptLine::SecondsArg(size_t index) const {
    const float value = FloatArg(index);
    // NaN never gets here, as FloatArg refuses it, so two comparisons cover the range.
    if (value < 0) throw CommandError("a time cannot be negative: " + Arg(index));
    if (value > MAX_SECONDS) {
        throw CommandError("a time is at most 1000000 seconds: " + Arg(index));
    }
    return value;
}
