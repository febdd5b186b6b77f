#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A bar filled from the left to `value` (0 to 1) of its width.
class ProgressBar : public Component {
  public:
    float value = 0;
    Vec2 size = {300, 20};
    Color backColor = {0, 0, 0, 0.5f};
    Color fillColor = Color::White();
    int sortingOrder = 150;
};

}  // namespace engine
