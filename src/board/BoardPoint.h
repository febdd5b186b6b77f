#pragma once

#include "engine/grid/GridPoint.h"

// A cell coordinate on the board: (0, 0) bottom left, x to the right, y upward.
using BoardPoint = engine::GridPoint;
