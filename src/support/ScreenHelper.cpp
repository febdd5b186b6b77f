/*
 * Places overlay items and converts viewport depth. The overlay path runs from a world point
 * through the main camera to screen pixels, then to an offset from the screen's middle, which
 * becomes a transform's local position. The two viewport methods use the camera passed in, and the
 * second inverts the first's depth mapping.
 */
#include "support/ScreenHelper.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"

bool ScreenHelper::MouseInCameraViewRect() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vec2 p = camera->gameObject().engine().input.mousePosition();
    return p.x >= 0 && p.y >= 0 && p.x <= camera->pixelWidth() && p.y <= camera->pixelHeight();
}

float ScreenHelper::halfWidth() {
    return static_cast<float>(engine::Engine::Current().screen.width) / 2;
}

float ScreenHelper::halfHeight() {
    return static_cast<float>(engine::Engine::Current().screen.height) / 2;
}

engine::Vec3 ScreenHelper::center() {
    return {halfWidth(), halfHeight(), 0};
}

engine::Vec3 ScreenHelper::GetOverlayUIElementPosition(engine::Vec3 worldPosition) {
    const engine::Camera* camera = engine::Camera::main();
    // Without a camera there is nothing to overlay on; the middle of the screen it is.
    if (!camera) return {};
    return camera->WorldToScreenPoint(worldPosition) - center();
}

void ScreenHelper::OverlayUIElement(engine::Transform& trans, engine::Vec3 worldPosition) {
    OverlayUIElement(trans, worldPosition, {0, 0}, false);
}

void ScreenHelper::OverlayUIElement(engine::Transform& trans, engine::Vec3 worldPosition,
                                    engine::Vec2 screenSpaceOffset, bool constrainedMode) {
    engine::Vec3 p = GetOverlayUIElementPosition(worldPosition);
    p.x += screenSpaceOffset.x;
    p.y += screenSpaceOffset.y;
    const float screenHeight = 2 * halfHeight();
    // Rescales real pixels to the 720-high layout, the added offset included: at a height of 1440
    // the factor is 0.5, so (200, 100) becomes (100, 50). A zero height skips the division.
    if (constrainedMode && screenHeight > 0) p = p * (720.0f / screenHeight);
    trans.localPosition = p;
}

engine::Vec3 ScreenHelper::WorldToNormalizedViewportPoint(const engine::Camera& camera,
                                                          engine::Vec3 point) {
    engine::Vec3 v = camera.WorldToViewportPoint(point);
    const float n = camera.nearClipPlane;
    const float f = camera.farClipPlane;
    if (camera.orthographic) {
        v.z = 2 * (v.z - n) / (f - n) - 1;
    } else {
        // Depth n maps to -1 and f to 1, but unevenly: with n = 1 and f = 3, depth 1.5 already
        // gives 2 - 3 / 1.5 = 0.
        v.z = (f + n) / (f - n) + (1 / v.z) * (-2 * f * n / (f - n));
    }
    // Zero and negative results become the smallest positive float, so the inverse cannot restore
    // depths from the nearer part of the range.
    v.z = std::clamp(v.z, std::numeric_limits<float>::denorm_min(),
                     std::numeric_limits<float>::infinity());
    return v;
}

engine::Vec3 ScreenHelper::NormalizedViewportToWorldPoint(const engine::Camera& camera,
                                                          engine::Vec3 point) {
    const float n = camera.nearClipPlane;
    const float f = camera.farClipPlane;
    float depth = 0;
    if (camera.orthographic) {
        depth = (point.z + 1) * (f - n) * 0.5f + n;
    } else {
        depth = (-2 * f * n / (f - n)) / (point.z - (f + n) / (f - n));
    }
    return camera.ViewportToWorldPoint({point.x, point.y, depth});
}
