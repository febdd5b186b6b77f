#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// An orthographic view of the X-Y plane. World units are pixels of the 1280 x 720 virtual
// screen at the default size; screen points have their origin at the bottom left.
class Camera : public Component {
  public:
    float orthographicSize = 360;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool isMain = true;
    bool orthographic = true;
    Color backgroundColor = {0.08f, 0.09f, 0.11f, 1};

    // The first active main camera, or none.
    static Camera* main();

    float pixelWidth() const;
    float pixelHeight() const;
    float aspect() const { return pixelWidth() / pixelHeight(); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
};

}  // namespace engine
