/*
 * Assembles a badge from four coloured rectangles under one parent object, which is handed back
 * inactive for the caller to show.
 */
#include "match/DangerMark.h"

#include "engine/render/SpriteRenderer.h"

namespace {

constexpr engine::Vec3 kCorner{-18, -18, 0};
constexpr engine::Color kInk{0.06f, 0.06f, 0.08f, 1};

engine::SpriteRenderer* Piece(engine::Engine& e, engine::Transform& parent, engine::Vec3 at,
                              engine::Vec2 size, float angle, engine::Color color, int order) {
    engine::GameObject* object = e.CreateObject("dangerPiece", &parent);
    object->transform().localPosition = at;
    object->transform().localEulerAngles.z = angle;
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->fillWhenNoSprite = true;
    renderer->size = size;
    renderer->color = color;
    renderer->sortingLayer = "Icons";
    renderer->sortingOrder = order;
    return renderer;
}

}  // namespace

engine::GameObject* DangerMark::Create(engine::Engine& e, engine::Transform* parent,
                                       engine::Color color, int order) {
    engine::GameObject* mark = e.CreateObject("dangerMark", parent);
    mark->transform().localPosition = kCorner;
    engine::Transform& t = mark->transform();
    // Turned by 45 degrees, the two squares become diamonds. The ink shows as a rim of (26 - 19) /
    // 2 = 3.5 units around the colour.
    Piece(e, t, {0, 0, 0}, {26, 26}, 45, kInk, order);
    Piece(e, t, {0, 0, 0}, {19, 19}, 45, color, order + 1);
    // The exclamation mark: a stroke above a dot.
    Piece(e, t, {0, 3, 0}, {4, 10}, 0, kInk, order + 2);
    // The badge takes three orders in a row in the "Icons" layer: with `order` 10 the rim is at
    // 10, the colour at 11 and the mark at 12.
    Piece(e, t, {0, -6, 0}, {4, 4}, 0, kInk, order + 2);
    mark->SetActive(false);
    return mark;
}
