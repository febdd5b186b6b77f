#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

// torvane-cli --replay FILE: plays a recorded match headless, checking every turn against
// the recording, and prints "replay: ok, N turns" and the match's last board and state. At
// the first turn that differs it writes "error: replay: turn N: board differs" and the
// boards of that turn and of the one before to `err`, and returns 2; a recording that cannot
// be played says why, and returns 2 too. Nothing is ever written to the store file: it only
// holds what the run starts with until the match puts its own recorded values in place.
class ReplayRunner {
  public:
    ReplayRunner() = delete;

    // The largest recording read; a real one is a few tens of kilobytes.
    static constexpr std::uintmax_t MAX_BYTES = 16 * 1024 * 1024;

    static int Run(const std::filesystem::path& recording,
                   const std::optional<std::filesystem::path>& prefsFile, bool fast,
                   std::ostream& out, std::ostream& err);
};
