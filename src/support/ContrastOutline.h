#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// Rings a sprite with a light or a dark outline, one or two deep, whenever the sprite alone
// would not stand out from what lies under it. The sprite keeps its own colour and is seen
// over its backdrop as before: a ring is a band around its shape, not a plate under it. The
// look follows the sprite's colour and the backdrop every frame.
class ContrastOutline : public engine::Component {
  public:
    // What a sprite on a backdrop needs: how many rings, their colours inside out, and the
    // contrast of the edge it then shows.
    struct Look {
        int rings = 0;
        engine::Color inner;
        engine::Color outer;
        double contrast = 1;
    };
    static constexpr engine::Color LIGHT{0.96f, 0.98f, 0.98f, 1};
    static constexpr engine::Color DARK{0.03f, 0.04f, 0.05f, 1};
    // The margin over the readable ratio leaves room for the blend at the sprite's edge.
    static constexpr double ENOUGH = 3.5;
    // `glyph` and `backdrop` are opaque, as drawn.
    static Look Choose(engine::Color glyph, engine::Color backdrop);

    // The sprite outlined, on this object or below it.
    engine::Ref<engine::SpriteRenderer> target;
    // The opaque colour drawn under the sprite.
    std::function<engine::Color()> backdrop;
    // How thick each ring is, in the target's own units.
    float width = 2.5f;

    void Update() override;
    const Look& look() const { return look_; }

  private:
    // Made the first time it is needed; `depth` 1 is the inner ring.
    void Show(engine::Ref<engine::SpriteRenderer>& ring, int depth, bool shown,
              engine::Color color);

    engine::Ref<engine::SpriteRenderer> inner_;
    engine::Ref<engine::SpriteRenderer> outer_;
    Look look_;
    bool painted_ = false;
    const engine::Sprite* lastSprite_ = nullptr;
    engine::Color lastTint_;
    engine::Color lastBackdrop_;
};
