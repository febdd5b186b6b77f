#include "engine/ui/UiCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

float UiCanvas::Clamp(float scale) {
    if (!std::isfinite(scale)) return 1;
    return std::clamp(scale, MIN_SCALE, MAX_SCALE);
}

void UiCanvas::Follow() {
    const float scale = Clamp(gameObject().engine().uiScale);
    transform().localScale = {scale, scale, 1};
}

float UiCanvas::ScaleOf(const Transform& t) {
    float scale = 1;
    for (const Transform* at = &t; at; at = at->parent()) {
        if (at->gameObject().GetComponent<UiCanvas>()) scale *= std::abs(at->localScale.x);
    }
    return scale;
}

}  // namespace engine
