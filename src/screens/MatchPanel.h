#pragma once

#include "engine/Engine.h"

class Game;

// The match screen's column right of the board: the counters, the buttons and the prisoner's
// tip, laid out for the UI scale. At the designed size and below they stand in one column;
// larger, the buttons pair up and the tip takes the room that is left, so nothing reaches the
// board or leaves the screen at 1280 x 720.
namespace MatchPanel {

// The column's centre; its items keep to its top and bottom edges as they grow.
inline constexpr float CENTRE_X = 400;
// The board's right edge, which no item of the column may cross.
inline constexpr float BOARD_RIGHT = 165;

// Left of the help button, kept clear for the arrow that points at it.
inline constexpr float ARROW_ROOM = 90;

void Build(engine::Engine& e, Game& game);

}  // namespace MatchPanel
