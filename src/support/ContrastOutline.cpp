#include "support/ContrastOutline.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "support/ColorContrast.h"

namespace {
using ColorContrast::Ratio;
}  // namespace

ContrastOutline::Look ContrastOutline::Choose(engine::Color glyph, engine::Color backdrop) {
    Look best{0, {}, {}, Ratio(glyph, backdrop)};
    if (best.contrast >= ENOUGH) return best;
    for (const engine::Color ring : {LIGHT, DARK}) {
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

void ContrastOutline::MakeRing(Ring& ring, float radius, int order) {
    for (int i = 0; i < kCopies; ++i) {
        const float angle = static_cast<float>(i) * 2 * 3.14159265f / kCopies;
        ring[static_cast<size_t>(i)] =
            MakeCopy("Outline", {radius * std::cos(angle), radius * std::sin(angle), 0}, order);
    }
}

engine::SpriteRenderer* ContrastOutline::MakeCopy(const char* name, engine::Vec3 offset,
                                                  int order) {
    engine::GameObject* copy = gameObject().engine().CreateObject(name, &target->transform());
    copy->transform().localPosition = offset;
    auto* renderer = copy->AddComponent<engine::SpriteRenderer>();
    renderer->size = target->size;
    renderer->sortingLayer = target->sortingLayer;
    renderer->sortingOrder = order;
    copy->SetActive(false);
    return renderer;
}

void ContrastOutline::Update() {
    engine::SpriteRenderer* sprite = target.get();
    if (!sprite || !backdrop) return;
    const engine::Color tint = sprite->color;
    const engine::Color under = backdrop();
    if (painted_ && tint == lastTint_ && under == lastBackdrop_ &&
        sprite->sprite.get() == lastSprite_) {
        return;
    }
    painted_ = true;
    lastSprite_ = sprite->sprite.get();
    lastTint_ = tint;
    lastBackdrop_ = under;

    look_ = sprite->sprite ? Choose(ColorContrast::Over(tint, under), under) : Look{};
    Show(outer_, 2 * width, 2, look_.rings >= 2, look_.outer);
    Show(inner_, width, 1, look_.rings >= 1, look_.inner);
    // Only a see-through sprite shows what is under it.
    const bool backed = look_.rings > 0 && tint.a < 1;
    if (backed && !backing_) backing_ = MakeCopy("Backing", {0, 0, 0}, sprite->sortingOrder - 1);
    if (engine::SpriteRenderer* backing = backing_.get()) {
        backing->sprite = sprite->sprite;
        backing->flipX = sprite->flipX;
        backing->color = under;
        if (backing->gameObject().activeSelf() != backed) backing->gameObject().SetActive(backed);
    }
}

void ContrastOutline::Show(Ring& ring, float radius, int depth, bool shown, engine::Color color) {
    if (shown && !ring[0]) MakeRing(ring, radius, target->sortingOrder - 1 - depth);
    for (const auto& ref : ring) {
        engine::SpriteRenderer* copy = ref.get();
        if (!copy) continue;
        copy->sprite = target->sprite;
        copy->flipX = target->flipX;
        copy->color = color;
        if (copy->gameObject().activeSelf() != shown) copy->gameObject().SetActive(shown);
    }
}
