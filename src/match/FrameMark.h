#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

// A square outline drawn as four bars around its object's centre, leaving the middle clear
// for whatever stands there.
class FrameMark : public engine::Component {
  public:
    // An inactive frame under `parent`, drawn in the "Icons" layer at `order`.
    static FrameMark* Create(engine::Engine& e, const std::string& name, engine::Transform* parent,
                             int order);

    // The outer edge is `size` wide; the bars are `thickness` deep, inward.
    void Set(float size, float thickness, engine::Color color);
    engine::Color color() const { return color_; }

  private:
    std::array<engine::Ref<engine::SpriteRenderer>, 4> bars_;
    engine::Color color_;
};
