#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One line of a script, split into words at runs of spaces and tabs.
class ScriptLine {
  public:
    explicit ScriptLine(std::string text);

    // Blank lines and lines whose first visible character is '#' do nothing.
    bool IsBlankOrComment() const { return words_.empty() || words_.front().front() == '#'; }

    const std::string& command() const { return words_.front(); }
    // Words after the command.
    size_t argCount() const { return words_.size() - 1; }
    const std::string& Arg(size_t index) const { return words_.at(index + 1); }
    // The raw text after the command and the first `args` arguments, with the separating
    // blanks dropped: what a value that runs to the end of the line reads as.
    std::string RestAfterArgs(size_t args) const;

    // These throw a CommandError naming the word when it is not such a number.
    int IntArg(size_t index) const;
    std::uint64_t UnsignedArg(size_t index) const;
    float FloatArg(size_t index) const;
    // A `wait` or `hold` longer than this is a typing slip, not a plan.
    static constexpr float MAX_SECONDS = 1e6f;

    // Seconds of time: a finite number from 0 to MAX_SECONDS.
    float SecondsArg(size_t index) const;

  private:
    std::string text_;
    std::vector<std::string> words_;
    std::vector<size_t> ends_;  // where each word ends in text_
};
