/*
 * Tests a world point against the item's scaled, axis-aligned rectangle, edges included and
 * rotation and depth ignored, and looks its text up afresh on each call.
 */
#include "engine/ui/UiItem.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/TextMesh.h"

namespace engine {

bool UiItem::Contains(Vec3 world) const {
    const Vec3 centre = transform().position();
    const Vec3 scale = transform().lossyScale();
    return std::abs(world.x - centre.x) <= size.x * std::abs(scale.x) / 2 &&
           std::abs(world.y - centre.y) <= size.y * std::abs(scale.y) / 2;
}

TextMesh* UiItem::label() const {
    return gameObject().GetComponentInChildren<TextMesh>();
}

}  // namespace engine
