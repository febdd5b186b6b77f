#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The command line: torvane-cli [--prefs FILE] [--seed N] [--news-host BASE] [--fast] [SCRIPT]
class CliOptions {
  public:
    static constexpr const char* USAGE =
        "usage: torvane-cli [--prefs FILE] [--seed N] [--news-host BASE] [--fast] [SCRIPT]";

    std::optional<std::filesystem::path> prefsFile;
    std::optional<std::uint64_t> seed;
    // Where the news panel fetches BASE/CurrentUpdate.html; none: no news is fetched.
    std::optional<std::string> newsHost;
    // No frame waits and as few frames as the rules allow; every output is the same.
    bool fast = false;
    // None: the script comes from standard input.
    std::optional<std::filesystem::path> script;
    bool help = false;

    // Throws a CommandError saying what is wrong.
    static CliOptions Parse(const std::vector<std::string>& args);
};
