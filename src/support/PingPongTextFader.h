#pragma once

#include "engine/Object.h"
#include "engine/render/TextMesh.h"
#include "support/ColorPingPong.h"

// Fades a text to endColor and back, for ever, while enabled.
class PingPongTextFader : public ColorPingPong {
  public:
    engine::Ref<engine::TextMesh> textMesh;

    void OnEnable() override { Begin(textMesh.get()); }
    void OnDisable() override { End(textMesh.get()); }
};
