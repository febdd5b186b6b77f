/*
 * Draws a hollow square from four filled rectangles, all children of one object, so that moving or
 * hiding that object takes the whole outline along. Create leaves the bars without a layout; Set
 * gives them size, place and colour, and can be called again to change them.
 */
#include "match/FrameMark.h"

FrameMark* FrameMark::Create(engine::Engine& e, const std::string& name, engine::Transform* parent,
                             int order) {
    engine::GameObject* object = e.CreateObject(name, parent);
    object->transform().localPosition = {0, 0, 0};
    auto* frame = object->AddComponent<FrameMark>();
    for (auto& bar : frame->bars_) {
        engine::GameObject* piece = e.CreateObject(name + "Bar", &object->transform());
        auto* renderer = piece->AddComponent<engine::SpriteRenderer>();
        renderer->fillWhenNoSprite = true;
        renderer->sortingLayer = "Icons";
        renderer->sortingOrder = order;
        bar = renderer;
    }
    object->SetActive(false);
    return frame;
}

void FrameMark::Set(float size, float thickness, engine::Color color) {
    color_ = color;
    // With size 100 and thickness 4 the bar centres lie 48 out, so the outer edge is at 50. The
    // sides are 92 long and meet the top and bottom without overlapping, which would show in a
    // see-through colour.
    const float edge = (size - thickness) / 2;
    const float inner = size - 2 * thickness;
    // Top and bottom span the whole width; the sides fit between them.
    const std::array<std::pair<engine::Vec3, engine::Vec2>, 4> layout = {{
        {{0, edge, 0}, {size, thickness}},
        {{0, -edge, 0}, {size, thickness}},
        {{-edge, 0, 0}, {thickness, inner}},
        {{edge, 0, 0}, {thickness, inner}},
    }};
    for (size_t i = 0; i < bars_.size(); ++i) {
        engine::SpriteRenderer* bar = bars_[i].get();
        if (!bar) continue;
        bar->transform().localPosition = layout[i].first;
        bar->size = layout[i].second;
        bar->color = color;
    }
}
