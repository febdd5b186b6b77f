#pragma once

#include "engine/Math.h"

class Actor;

// The colour a piece is drawn on, as the player sees it: its cell's colour over the camera's
// background, or the background alone before it has a cell.
engine::Color PieceBackdrop(const Actor& piece);
