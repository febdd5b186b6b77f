#pragma once

#include "engine/Math.h"
#include "engine/grid/GridPoint.h"

namespace engine {

// Places the cells of a width x height grid in the X-Y plane: cell centres `spacing` apart,
// the middle of the grid at `centre`, x to the right and y upward.
class GridMap {
  public:
    GridMap() = default;
    GridMap(Vec2 spacing, int width, int height, Vec2 centre = {});

    Vec3 PointToPosition(GridPoint p) const;

    // The nearest point, which may lie off the grid; the caller decides what that means.
    GridPoint PositionToPoint(Vec3 position) const;

    Vec2 Spacing() const { return spacing_; }

  private:
    Vec2 spacing_{1, 1};
    Vec2 origin_;  // position of the centre of cell (0, 0)
};

}  // namespace engine
