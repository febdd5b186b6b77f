#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

// Gives its targets the Dark World colour when a Dark World match is set; the Light World
// keeps the colours the scene gave them. Each target is optional.
class ColorSetter : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> toolkitSprite;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::TextMesh> textMesh;
    engine::Color darkWorldColor;

    void Start() override;
};
