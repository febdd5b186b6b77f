/*
 * Names the grid type that holds the board's KorrinCell objects.
 */
#pragma once

#include "engine/grid/RectGrid.h"

class KorrinCell;

using BoardGrid = engine::RectGrid<KorrinCell>;
