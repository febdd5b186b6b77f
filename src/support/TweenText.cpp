#include "support/TweenText.h"

#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "support/ScreenHelper.h"

namespace {
constexpr float kRise = 40;
constexpr float kRiseSeconds = 1;
}  // namespace

void TweenText::Init(const std::string& text, engine::Color color,
                     const engine::GameObject* worldObject) {
    engine::Transform& t = transform();
    t.localPosition = {0, 0, 0};
    // The interface is drawn in the board's world by the one camera, so that camera is the
    // interface camera too.
    const engine::Camera* camera = engine::Camera::main();
    if (worldObject && camera) {
        const engine::Vec3 viewport = ScreenHelper::WorldToNormalizedViewportPoint(
            *camera, worldObject->transform().position());
        const engine::Vec3 onUi = ScreenHelper::NormalizedViewportToWorldPoint(*camera, viewport);
        // Only the place on screen carries over: depth means nothing to the orthographic view,
        // and the clip range clamps it.
        t.SetPosition({onUi.x, onUi.y, t.position().z});
    }
    if (!textMesh) return;
    textMesh->text = text;
    textMesh->color = color;
    engine::Transform& rising = textMesh->transform();
    engine::DOMove(rising, rising.position() + engine::Vec3{0, kRise, 0}, kRiseSeconds);
}
