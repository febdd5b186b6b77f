#pragma once

#include "engine/Engine.h"

// Builds the match scene "game": the board, the match controller, the rank ladder, the
// managers and the match screen.
class MatchScene {
  public:
    static void Build(engine::Engine& e);
};
