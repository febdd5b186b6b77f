#pragma once

#include "engine/Engine.h"
#include "support/MatchSettings.h"

// Starting a match, the same for the menus, the level buttons, the programs and the tests.
class MatchStart {
  public:
    MatchStart() = delete;

    // Makes `settings` the current match settings and loads the scene "game" at the end of
    // the frame. Where the menu opens afterwards is the match's to say, so the current
    // menuToOpen is kept.
    static void Begin(engine::Engine& e, const MatchSettings& settings);
    // True once the match scene is up and its board has flown in, so the game waits for the
    // player's first action.
    static bool WaitingForPlayer(const engine::Engine& e);
};
