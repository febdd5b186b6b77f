#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// A line or block of text centred on (or anchored at) its object.
class TextMesh : public Component {
  public:
    std::string text;
    Color color = Color::White();
    float fontSize = 28;
    TextAlignment alignment = TextAlignment::Center;
    // Wraps at this width in world units; 0 never wraps.
    float wrapWidth = 0;
    int sortingOrder = 100;
    // Empty: drawn in the layer of the sprites it belongs with (its own object's, or those
    // under its nearest parent that has any).
    std::string sortingLayer;
};

}  // namespace engine
