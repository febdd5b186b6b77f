#pragma once

#include "engine/Math.h"
#include "engine/Transform.h"

// The colour drawn under something that lies on a cell, as the player sees it: the nearest
// cell among the object and its parents, over the camera's background; the background alone
// off the board.
engine::Color CellBackdrop(const engine::Transform& t);
