#include "engine/grid/GridMap.h"

#include <cmath>

namespace engine {

GridMap::GridMap(Vec2 spacing, int width, int height, Vec2 centre)
    : spacing_(spacing),
      origin_{centre.x - spacing.x * static_cast<float>(width - 1) / 2.0f,
              centre.y - spacing.y * static_cast<float>(height - 1) / 2.0f} {}

Vec3 GridMap::PointToPosition(GridPoint p) const {
    return {origin_.x + spacing_.x * static_cast<float>(p.x),
            origin_.y + spacing_.y * static_cast<float>(p.y), 0.0f};
}

namespace {

int NearestIndex(float offset, float spacing) {
    if (spacing == 0.0f) return 0;
    return static_cast<int>(std::floor(offset / spacing + 0.5f));
}

}  // namespace

GridPoint GridMap::PositionToPoint(Vec3 position) const {
    return {NearestIndex(position.x - origin_.x, spacing_.x),
            NearestIndex(position.y - origin_.y, spacing_.y)};
}

}  // namespace engine
