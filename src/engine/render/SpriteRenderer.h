#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite centred on its object, in world units, tinted by color.
class SpriteRenderer : public Component {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    Vec2 size = {100, 100};
    bool flipX = false;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    // A plain filled rectangle when there is no sprite (cells, bars, panels).
    bool fillWhenNoSprite = false;
};

}  // namespace engine
