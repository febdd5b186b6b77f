/*
 * Converts points between the world, a viewport running from 0 to 1 and the virtual screen's
 * pixels. The screen conversions go through the viewport ones, so the extent of the view is worked
 * out in just those two. Throughout, z is carried unscaled as the distance from the camera's own
 * z.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"

namespace engine {

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    return Engine::Current().FindFirstOfType<Camera>(
        [](const Camera& c) { return c.isMain && c.isActiveAndEnabled(); });
}

float Camera::pixelWidth() const {
    return static_cast<float>(gameObject().engine().screen.width);
}
float Camera::pixelHeight() const {
    return static_cast<float>(gameObject().engine().screen.height);
}

// At size 360 on a 1280 x 720 screen halfW is 640, so a point 320 right of the camera gives (320 +
// 640) / 1280 = 0.75, or pixel 960.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 eye = transform().position();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect();
    return {(world.x - eye.x + halfW) / (2 * halfW), (world.y - eye.y + halfH) / (2 * halfH),
            world.z - eye.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 eye = transform().position();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect();
    return {eye.x + viewport.x * 2 * halfW - halfW, eye.y + viewport.y * 2 * halfH - halfH,
            eye.z + viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint({screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z});
}

}  // namespace engine
