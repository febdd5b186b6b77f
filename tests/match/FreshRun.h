#pragma once

#include "engine/Engine.h"
#include "match/Game.h"
#include "match/RankManager.h"

// The match settings outlive a scene, and so a test: each test starts from the values a fresh
// run has.
inline void ResetMatchSettings() {
    MatchSettings::Reset();
    // A test that ran the quit steps leaves the single instances shutting down.
    Game::isShuttingDown = false;
    RankManager::isShuttingDown = false;
}

// A match controller that never starts a match: for tests that only need its floor counter
// or its in-progress flag.
inline Game* MakeIdleGame(engine::Engine& e) {
    Game* game = e.CreateObject("Game")->AddComponent<Game>();
    game->SetEnabled(false);
    return game;
}
