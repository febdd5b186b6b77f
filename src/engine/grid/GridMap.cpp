#include "engine/grid/GridMap.h"

#include <climits>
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
    const float index = std::floor(offset / spacing + 0.5f);
    // A position far off the grid, or no number at all, is still off the grid on its side;
    // converting it as it stands would overflow.
    constexpr float LIMIT = 2147483648.0f;  // 2^31
    if (!(index >= -LIMIT && index < LIMIT)) return index > 0 ? INT_MAX : INT_MIN;
    return static_cast<int>(index);
}

}  // namespace

GridPoint GridMap::PositionToPoint(Vec3 position) const {
    return {NearestIndex(position.x - origin_.x, spacing_.x),
            NearestIndex(position.y - origin_.y, spacing_.y)};
}

}  // namespace engine
