#pragma once

#include "support/MatchSettings.h"

class GameSession;

// How a `start` line begins its match: as the menus would, then past the board's fly-in.
class MatchStarter {
  public:
    // At 1/60 s a frame: two minutes of frames before the fly-in counts as stuck.
    static constexpr int MAX_FRAMES = 120 * 60;

    // Begins the match, runs frames until the game waits for the player. Throws a
    // CommandError when the board never settles.
    static void Start(GameSession& session, const MatchSettings& settings);
};
