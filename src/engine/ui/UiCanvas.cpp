/*
 * Sets a canvas's local scale from the engine's UI scale, its own limit and the room it must fit,
 * again on each update; ScaleOf multiplies such scales up the parent chain.
 */
#include "engine/ui/UiCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

float UiCanvas::Clamp(float scale) {
    // NaN would pass through std::clamp unchanged.
    if (!std::isfinite(scale)) return 1;
    return std::clamp(scale, MIN_SCALE, MAX_SCALE);
}

float UiCanvas::ScaleFor(const Engine& e, Vec2 room, float maxScale) {
    float scale = std::min(Clamp(e.uiScale), maxScale);
    // A margin all round, so a popup's edge never meets the screen's.
    constexpr float kScreenShare = 0.95f;
    if (room.x > 0) scale = std::min(scale, kScreenShare * e.screen.width / room.x);
    if (room.y > 0) scale = std::min(scale, kScreenShare * e.screen.height / room.y);
    // Fitting stops at 1, or at a smaller UI scale: with uiScale 1.5, a room 1000 wide on a screen
    // 800 wide fits at 0.76 but gets 1.
    return std::max(scale, std::min(1.0f, Clamp(e.uiScale)));
}

void UiCanvas::Follow() {
    const Vec2 held = roomPanel ? roomPanel->size : room;
    const float scale = ScaleFor(gameObject().engine(), held, maxScale);
    transform().localScale = {scale, scale, 1};
}

float UiCanvas::ScaleOf(const Transform& t) {
    float scale = 1;
    for (const Transform* at = &t; at; at = at->parent()) {
        // Scales of objects without a canvas are left out.
        if (at->gameObject().GetComponent<UiCanvas>()) scale *= std::abs(at->localScale.x);
    }
    return scale;
}

}  // namespace engine
