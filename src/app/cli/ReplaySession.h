#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "match/MatchRecording.h"

class GameSession;

// Plays a recorded match in a session, from the match's start to its recorded end, and
// tells how it went. The session is left as the playback left it.
class ReplaySession {
  public:
    struct Outcome {
        std::size_t turns = 0;
        // The first turn whose board differs from the recording's; none when every one agreed.
        std::optional<std::size_t> partedAt;
        // Why the end differs from the recording's; empty when it does not.
        std::string problem;
        // The board after the last turn that agreed, after the turn that did not, and at the
        // end (the match's last board when it had left the screen).
        std::vector<std::string> agreedBoard, partedBoard, finalBoard;

        bool ok() const { return !partedAt && problem.empty(); }
    };

    // Frames the match scene may take to come up.
    static constexpr int START_FRAMES = 600;

    static Outcome Play(GameSession& session, MatchRecording recording);
};
