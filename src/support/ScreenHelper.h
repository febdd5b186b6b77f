#pragma once

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

// Screen, overlay and viewport conversions on the main camera.
class ScreenHelper {
  public:
    // False without a main camera.
    static bool MouseInCameraViewRect();

    // Half the screen's size in pixels, and its middle.
    static float halfWidth();
    static float halfHeight();
    static engine::Vec3 center();

    // Relative to the middle of the screen, as overlay items are placed.
    static engine::Vec3 GetOverlayUIElementPosition(engine::Vec3 worldPosition);
    static void OverlayUIElement(engine::Transform& trans, engine::Vec3 worldPosition);
    // Constrained mode places it on a user interface laid out for a 720-pixel-high screen.
    static void OverlayUIElement(engine::Transform& trans, engine::Vec3 worldPosition,
                                 engine::Vec2 screenSpaceOffset, bool constrainedMode);

    // The viewport point with its depth mapped to the camera's -1 to 1 clip range.
    static engine::Vec3 WorldToNormalizedViewportPoint(const engine::Camera& camera,
                                                       engine::Vec3 point);
    static engine::Vec3 NormalizedViewportToWorldPoint(const engine::Camera& camera,
                                                       engine::Vec3 point);
};
