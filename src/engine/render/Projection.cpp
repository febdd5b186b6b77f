/*
 * Fixes the camera, screen size and scale for a frame, then places things with them. Place takes a
 * centre from ToOutput and a size from pixelsPerUnit, so both must come from the same camera and
 * viewport. The camera is a plain pointer and has to outlive the projection.
 */
#include "engine/render/Projection.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
const Camera* MainCamera(const Engine& engine) {
    for (const Camera* c : engine.FindObjectsOfType<Camera>()) {
        if (c->isMain && c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}
}  // namespace

Projection Projection::Of(const Engine& engine, const Viewport& viewport) {
    Projection p;
    p.camera = MainCamera(engine);
    p.viewport = viewport;
    p.screenWidth = static_cast<float>(engine.screen.width);
    p.screenHeight = static_cast<float>(engine.screen.height);
    // A 720-high screen at size 360 gives 1 pixel per unit, and at size 180 gives 2; a viewport
    // scale of 1.5 makes that 3.
    const float units = p.camera && p.camera->orthographicSize > 0
                            ? p.screenHeight / (2 * p.camera->orthographicSize)
                            : 1.0f;
    p.pixelsPerUnit = units * viewport.scale;
    return p;
}

Vec2 Projection::ToOutput(float worldX, float worldY, float worldZ) const {
    // With no camera the world's origin falls at the centre of the virtual screen.
    const Vec3 s = camera ? camera->WorldToScreenPoint({worldX, worldY, worldZ})
                          : Vec3{worldX + screenWidth / 2, worldY + screenHeight / 2, 0};
    return {viewport.OutputX(s.x), viewport.OutputY(s.y)};
}

bool Projection::Place(const Transform& t, Vec2 size, MarkRect& out) const {
    const Vec3 scale = t.lossyScale();
    const float w = size.x * std::abs(scale.x) * pixelsPerUnit;
    const float h = size.y * std::abs(scale.y) * pixelsPerUnit;
    // Negative scales were made positive above, so only a zero or negative extent ends here, with
    // out left untouched.
    if (w <= 0 || h <= 0) return false;
    const Vec3 pos = t.position();
    const Vec2 c = ToOutput(pos.x, pos.y, pos.z);
    out = {c.x - w / 2, c.y - h / 2, w, h};
    return true;
}

}  // namespace engine
