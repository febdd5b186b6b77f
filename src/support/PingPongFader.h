#pragma once

#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ColorPingPong.h"

// Fades a sprite to endColor and back, for ever, while enabled.
class PingPongFader : public ColorPingPong {
  public:
    engine::Ref<engine::SpriteRenderer> sprite;

    void OnEnable() override { Begin(sprite.get()); }
    void OnDisable() override { End(sprite.get()); }
};
