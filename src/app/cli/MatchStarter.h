#pragma once

#include <vector>

#include "board/ActorType.h"
#include "match/GameMode.h"

class GameSession;

// The match settings of one `start` line, and how the menus would begin that match.
class MatchStarter {
  public:
    struct Settings {
        GameMode mode = GameMode::Ranked;
        bool darkWorld = false;
        bool timed = false;
        int practiceRank = 1;
        std::vector<ActorType> practiceUnits;
        int level = -1;
    };

    // At 1/60 s a frame: two minutes of frames before the fly-in counts as stuck.
    static constexpr int MAX_FRAMES = 120 * 60;

    // Sets the static match settings, loads "game" and runs frames until the board's fly-in
    // has finished. Throws a CommandError when the board never settles.
    static void Start(GameSession& session, const Settings& settings);

  private:
    static void Apply(const Settings& settings);
    static bool FlyInFinished(GameSession& session);
};
