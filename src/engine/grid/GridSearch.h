#pragma once

#include <functional>
#include <vector>

#include "engine/grid/GridPoint.h"

namespace engine {

// Searches over the cells of a width x height grid, stepping only to the four orthogonal
// neighbours (East, North, West, South), one cost unit a step. Nothing wraps.

// The shortest path by A* from start to goal, both ends included; empty when there is none or
// either end lies off the grid. `passable` is asked about the cells in between only.
// Among equally short paths the choice is fixed: the same inputs give the same path.
std::vector<GridPoint> FindPath(GridPoint start, GridPoint goal, int width, int height,
                                const std::function<bool(GridPoint)>& passable);

// The start, then every point reachable from it in at most `range` steps through enterable
// cells, each once, in the order first reached. The start itself need not be enterable.
// Empty when the start lies off the grid.
std::vector<GridPoint> PointsInCostRange(GridPoint start, int range, int width, int height,
                                         const std::function<bool(GridPoint)>& enterable);

}  // namespace engine
