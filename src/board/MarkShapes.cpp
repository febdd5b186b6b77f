/*
 * Builds each mark as a parent object with plain bars as its children, placed around the parent's
 * origin, so moving the parent takes the whole shape along. In frames and brackets the thickness
 * grows inward, and half is the outer edge.
 */
#include "board/MarkShapes.h"

#include "engine/render/SpriteRenderer.h"

namespace MarkShapes {

namespace {
void Bar(engine::Engine& e, engine::GameObject& mark, engine::Vec3 centre, engine::Vec2 size,
         float degrees, const Style& style) {
    engine::GameObject* bar = e.CreateObject(mark.name + "Bar", &mark.transform());
    bar->transform().localPosition = centre;
    bar->transform().localEulerAngles.z = degrees;
    auto* r = bar->AddComponent<engine::SpriteRenderer>();
    // No sprite is assigned, so this flag is what makes the bar a filled rectangle.
    r->fillWhenNoSprite = true;
    r->size = size;
    r->color = style.color;
    r->sortingLayer = style.layer;
    r->sortingOrder = style.order;
}
}  // namespace

engine::GameObject* Frame(engine::Engine& e, const std::string& name, float half, float thickness,
                          const Style& style) {
    engine::GameObject* mark = e.CreateObject(name);
    // With half 0.5 and thickness 0.1, mid is 0.45 and a bar covers 0.4 to 0.5, flush with the
    // outer edge.
    const float side = 2 * half, mid = half - thickness / 2;
    Bar(e, *mark, {0, mid, 0}, {side, thickness}, 0, style);
    Bar(e, *mark, {0, -mid, 0}, {side, thickness}, 0, style);
    // The upright bars are shorter by two thicknesses, so they meet the flat ones without covering
    // the corners twice, which would show in a translucent colour.
    Bar(e, *mark, {-mid, 0, 0}, {thickness, side - 2 * thickness}, 0, style);
    Bar(e, *mark, {mid, 0, 0}, {thickness, side - 2 * thickness}, 0, style);
    return mark;
}

engine::GameObject* Brackets(engine::Engine& e, const std::string& name, float half, float arm,
                             float thickness, const Style& style) {
    engine::GameObject* mark = e.CreateObject(name);
    // along centres an arm so that its outer end meets half: half 0.5 and arm 0.2 give 0.4,
    // covering 0.3 to 0.5.
    const float edge = half - thickness / 2, along = half - arm / 2;
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sy : {-1.0f, 1.0f}) {
            Bar(e, *mark, {sx * along, sy * edge, 0}, {arm, thickness}, 0, style);
            // The upright arm leaves the corner to the flat one: in the same example, a thickness
            // of 0.05 makes it 0.15 long, covering 0.3 to 0.45.
            Bar(e, *mark, {sx * edge, sy * (along - thickness / 2), 0},
                {thickness, arm - thickness}, 0, style);
        }
    }
    return mark;
}

engine::GameObject* Diamond(engine::Engine& e, const std::string& name, float size,
                            const Style& style) {
    engine::GameObject* mark = e.CreateObject(name);
    // size is the side of the square before the turn, so a size of 0.2 measures about 0.28 from
    // corner to corner.
    Bar(e, *mark, {0, 0, 0}, {size, size}, 45, style);
    return mark;
}

engine::GameObject* Cross(engine::Engine& e, const std::string& name, float length, float thickness,
                          const Style& style) {
    engine::GameObject* mark = e.CreateObject(name);
    // length runs along the diagonal, so a length of 1 reaches about 0.35 sideways and up from the
    // centre.
    Bar(e, *mark, {0, 0, 0}, {length, thickness}, 45, style);
    Bar(e, *mark, {0, 0, 0}, {length, thickness}, -45, style);
    return mark;
}

}  // namespace MarkShapes
