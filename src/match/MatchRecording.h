#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/replay/InputLog.h"
#include "match/MatchOpening.h"

// One recorded match as a small text a person can read: a version line, what the match
// started from (MatchOpening), then its inputs frame by frame with a hash after every turn
// (each player action and each enemy phase), and how it ended.
struct MatchRecording {
    // 2: a restart is the virtual button "Restart", not the key R; an older recording's
    // restarts would not play back, so it is refused with its version named.
    static constexpr int FORMAT_VERSION = 2;

    struct Ending {
        // The last frame of the match, counted from its first.
        std::int64_t frame = 0;
        // The run was quitting: its quit steps ran after that frame.
        bool quit = false;
        // None when the match had left its scene.
        std::optional<std::uint64_t> board;
        std::uint64_t store = 0;
    };

    std::string gameVersion;
    MatchOpening opening;
    engine::InputLog log;
    Ending end;
    // Why the recording is worth keeping: a won ranked match, a best endless floor.
    bool won = false;
    bool bestFloor = false;
    // The first error the game logged during the match; empty when none.
    std::string error;

    std::size_t turns() const { return log.marks().size(); }
    // The mark of a turn, as the log holds it: "turn N HASH".
    static std::string TurnMark(std::size_t turn, std::uint64_t hash);

    std::string Text() const;
    // Reads a recording; returns why it cannot be played (cut short, damaged, of another
    // version, settings that do not fit), or empty.
    static std::string Parse(const std::string& text, MatchRecording& out);
};
