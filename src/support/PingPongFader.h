#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

// Fades a sprite to endColor and back, for ever, while enabled. Enabling starts the fade, so
// set the fields first (on an inactive object).
class PingPongFader : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> sprite;
    // The sprite's colour when it was enabled; disabling puts it back.
    engine::Color startColor;
    engine::Color endColor;
    float duration = 1;
    engine::TweenHandle tween;

    void OnEnable() override;
    void OnDisable() override;
};
