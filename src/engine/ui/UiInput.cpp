#include "engine/ui/UiInput.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
Vec3 ToWorld(Engine& engine, Vec3 screen) {
    if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint(screen);
    return {screen.x - engine.screen.width / 2.0f, screen.y - engine.screen.height / 2.0f, 0};
}
}  // namespace

UiItem* UiInput::ItemAt(Engine& engine, Vec3 screenPoint) {
    const Vec3 world = ToWorld(engine, screenPoint);
    UiItem* best = nullptr;
    for (UiItem* item : engine.FindObjectsOfType<UiItem>()) {
        if (!item->isActiveAndEnabled() || !item->interactable || !item->Contains(world)) continue;
        // Later objects draw over earlier ones at the same order.
        if (!best || item->sortingOrder >= best->sortingOrder) best = item;
    }
    return best;
}

void UiInput::Step(Engine& engine) {
    const Input& input = engine.input;
    const Vec2 p = input.mousePosition();
    const Vec3 screen{p.x, p.y, 0};
    UiItem* under = ItemAt(engine, screen);
    pointerOverUi_ = under != nullptr;
    if (input.GetMouseButtonDown(0)) {
        pressed_ = under;
        if (under) under->OnPointerDown(ToWorld(engine, screen));
    } else if (input.GetMouseButton(0) && pressed_) {
        pressed_->OnPointerDrag(ToWorld(engine, screen));
    }
    if (input.GetMouseButtonUp(0)) {
        UiItem* pressed = pressed_.get();
        pressed_ = nullptr;
        if (pressed && pressed == under && pressed->isActiveAndEnabled()) pressed->OnPointerClick();
    }
}

}  // namespace engine
