#pragma once

#include "engine/Math.h"
#include "engine/render/ControlMarks.h"
#include "engine/render/Viewport.h"

namespace engine {

class Camera;
class Engine;
class Transform;

// World units to output pixels for one frame: through the main camera to the virtual screen,
// then into the letterbox. Every platform's drawer places things by it.
struct Projection {
    const Camera* camera = nullptr;
    Viewport viewport;
    float screenWidth = 1280;
    float screenHeight = 720;
    float pixelsPerUnit = 1;

    static Projection Of(const Engine& engine, const Viewport& viewport);
    Vec2 ToOutput(float worldX, float worldY, float worldZ) const;
    // Where something `size` world units large, centred on the transform, falls in output
    // pixels; false when it covers nothing.
    bool Place(const Transform& t, Vec2 size, MarkRect& out) const;
};

}  // namespace engine
