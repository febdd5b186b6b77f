/*
 * Decides how many contrast rings a sprite needs and keeps child sprites that draw them. Each
 * frame Update compares picture, tint and backdrop with those last painted; on a change Choose
 * picks a look and Show makes, recolours or hides each ring. Ring pictures are kept until the
 * sprite's picture changes, so a new colour alone builds nothing.
 */
#include "support/ContrastOutline.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "support/ColorContrast.h"

namespace {
using ColorContrast::Ratio;
}  // namespace

// Tries no ring, then one, then two, and stops once the weakest edge reaches ENOUGH. A candidate
// must beat the best so far, so when none reaches ENOUGH the strongest one is still returned.
ContrastOutline::Look ContrastOutline::Choose(engine::Color glyph, engine::Color backdrop) {
    Look best{0, {}, {}, Ratio(glyph, backdrop)};
    if (best.contrast >= ENOUGH) return best;
    for (const engine::Color ring : {LIGHT, DARK}) {
        // A ring borders both backdrop and sprite and is only as good as its worse edge: ratios of
        // 6 and 1.5 count as 1.5.
        const double c = std::min(Ratio(ring, backdrop), Ratio(ring, glyph));
        if (c > best.contrast) best = {1, ring, ring, c};
    }
    if (best.contrast >= ENOUGH) return best;
    // Between a light backdrop and a light sprite, or two dark ones, no one ring stands out
    // from both: the outer one takes the backdrop, the inner one the sprite.
    const bool lightOutside = Ratio(LIGHT, backdrop) >= Ratio(DARK, backdrop);
    const engine::Color outer = lightOutside ? LIGHT : DARK;
    const engine::Color inner = lightOutside ? DARK : LIGHT;
    const double c = std::min({Ratio(outer, backdrop), Ratio(inner, outer), Ratio(glyph, inner)});
    if (c > best.contrast) best = {2, inner, outer, c};
    return best;
}

void ContrastOutline::Update() {
    engine::SpriteRenderer* sprite = target.get();
    if (!sprite || !backdrop) return;
    const engine::Color tint = sprite->color;
    const engine::Color under = backdrop();
    const bool newPicture = sprite->sprite.get() != lastSprite_;
    // painted_ forces the first pass, when the remembered values are still defaults that could
    // happen to match.
    if (painted_ && !newPicture && tint == lastTint_ && under == lastBackdrop_) return;
    painted_ = true;
    lastSprite_ = sprite->sprite.get();
    lastTint_ = tint;
    lastBackdrop_ = under;
    if (newPicture) {
        // Rings of the old picture's shape are made again for the new one.
        for (auto* ring : {&inner_, &outer_}) {
            if (engine::SpriteRenderer* r = ring->get()) {
                gameObject().engine().Destroy(&r->gameObject());
                *ring = nullptr;
            }
        }
    }

    // Choose needs opaque colours, so the tint is flattened onto the backdrop first. With no
    // picture the empty look asks for no rings, which keeps Show from dereferencing a null sprite.
    look_ = sprite->sprite ? Choose(ColorContrast::Over(tint, under), under) : Look{};
    Show(outer_, 2, look_.rings >= 2, look_.outer);
    Show(inner_, 1, look_.rings >= 1, look_.inner);
}

void ContrastOutline::Show(engine::Ref<engine::SpriteRenderer>& ring, int depth, bool shown,
                           engine::Color color) {
    if (!ring && !shown) return;
    if (!ring) {
        const engine::Sprite& picture = *target->sprite;
        // The ring's width in the picture's own texels.
        const float texels = target->size.x > 0 ? width * picture.width / target->size.x : 0;
        // With width 2.5 and a 128-texel picture drawn 64 units wide, texels is 5: the inner band
        // spans 0 to 5, the outer 5 to 10.
        auto band = engine::Sprite::RingAround(picture, texels * static_cast<float>(depth - 1),
                                               texels * static_cast<float>(depth));
        engine::GameObject* object =
            gameObject().engine().CreateObject("Outline", &target->transform());
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = band;
        // Scaled by the band's own dimensions, so its texels are drawn as large as the target's.
        renderer->size = {target->size.x * band->width / picture.width,
                          target->size.y * band->height / picture.height};
        renderer->sortingLayer = target->sortingLayer;
        // Behind the target, and the outer ring behind the inner one.
        renderer->sortingOrder = target->sortingOrder - depth;
        ring = renderer;
    }
    ring->color = color;
    ring->flipX = target->flipX;
    if (ring->gameObject().activeSelf() != shown) ring->gameObject().SetActive(shown);
}
