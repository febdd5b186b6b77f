#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The command line: torvane-cli [--prefs FILE] [--seed N] [--news-host BASE] [--fast]
// [--record FILE] [SCRIPT], or torvane-cli --replay FILE [--prefs FILE].
class CliOptions {
  public:
    static constexpr const char* USAGE =
        "usage: torvane-cli [--prefs FILE] [--seed N] [--news-host BASE] [--fast] [--record FILE] "
        "[SCRIPT]\n       torvane-cli --replay FILE [--prefs FILE]";

    std::optional<std::filesystem::path> prefsFile;
    std::optional<std::uint64_t> seed;
    // Where the news panel fetches BASE/CurrentUpdate.html; none: no news is fetched.
    std::optional<std::string> newsHost;
    // No frame waits and as few frames as the rules allow; every output is the same.
    bool fast = false;
    // None: the script comes from standard input.
    std::optional<std::filesystem::path> script;
    // Where the recording of the run's last match goes.
    std::optional<std::filesystem::path> recordFile;
    // A recording to play instead of a script.
    std::optional<std::filesystem::path> replayFile;
    bool help = false;

    // Throws a CommandError saying what is wrong.
    static CliOptions Parse(const std::vector<std::string>& args);
};
