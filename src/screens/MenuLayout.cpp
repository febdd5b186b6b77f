#include "screens/MenuLayout.h"

#include "support/UiFactory.h"

namespace {

const engine::Color kBackdrop{0.04f, 0.07f, 0.09f, 1};
const engine::Color kTitle{0.86f, 0.93f, 0.93f, 1};
// The face of buttons, on which the on/off state and the slider handle are drawn.
const engine::Color kBoxOff{0.235f, 0.447f, 0.51f, 1};

void Raise(engine::SpriteRenderer* panel, engine::TextMesh* text, engine::UiItem* item,
           MenuLayout::Depth depth, int panelStep = 0) {
    if (depth != MenuLayout::Depth::Screen) return;
    if (panel) panel->sortingOrder = MenuLayout::SCREEN_PANEL_ORDER + panelStep;
    if (text) text->sortingOrder = MenuLayout::SCREEN_TEXT_ORDER;
    if (item) item->sortingOrder = MenuLayout::SCREEN_ITEM_ORDER;
}

}  // namespace

void MenuLayout::RaiseToScreen(engine::GameObject& piece) {
    for (engine::SpriteRenderer* r : piece.GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->sortingOrder += SCREEN_PANEL_ORDER;
    for (engine::TextMesh* t : piece.GetComponentsInChildren<engine::TextMesh>(true))
        t->sortingOrder = SCREEN_TEXT_ORDER;
    for (engine::UiItem* item : piece.GetComponentsInChildren<engine::UiItem>(true))
        item->sortingOrder = SCREEN_ITEM_ORDER;
}

engine::GameObject* MenuLayout::Screen(engine::Engine& e, const std::string& name,
                                       const std::string& title) {
    engine::SpriteRenderer* backdrop = UiFactory::Panel(e, name, {0, 0, 0}, {1280, 720}, kBackdrop);
    backdrop->sortingOrder = SCREEN_PANEL_ORDER - 1;
    // It only keeps clicks from the menu underneath.
    auto* blocker = backdrop->gameObject().AddComponent<engine::UiItem>();
    blocker->size = {1280, 720};
    blocker->sortingOrder = SCREEN_BLOCKER_ORDER;
    engine::TextMesh* heading =
        Text(e, name + "Title", title, {0, 300, 0}, 48, &backdrop->transform(), Depth::Screen);
    heading->color = kTitle;
    return &backdrop->gameObject();
}

engine::TextMesh* MenuLayout::Text(engine::Engine& e, const std::string& name,
                                   const std::string& text, engine::Vec3 position, float fontSize,
                                   engine::Transform* parent, Depth depth) {
    engine::TextMesh* mesh = UiFactory::Text(e, name, text, position, fontSize, parent);
    Raise(nullptr, mesh, nullptr, depth);
    return mesh;
}

engine::Button* MenuLayout::Button(engine::Engine& e, const std::string& name,
                                   const std::string& label, engine::Vec3 position,
                                   engine::Vec2 size, engine::Transform* parent, Depth depth) {
    engine::Button* button = UiFactory::Button(e, name, label, position, size, parent);
    auto* panel = button->gameObject().GetComponent<engine::SpriteRenderer>();
    // Found by name: a screen is built hidden, and a search for texts skips hidden ones.
    engine::Transform* text = button->transform().Find(name + "Text");
    Raise(panel, text ? text->gameObject().GetComponent<engine::TextMesh>() : nullptr, button,
          depth);
    return button;
}

engine::Toggle* MenuLayout::Toggle(engine::Engine& e, const std::string& name,
                                   const std::string& label, engine::Vec3 position,
                                   engine::Transform* parent, Depth depth) {
    engine::SpriteRenderer* box = UiFactory::Panel(e, name, position, {36, 36}, kBoxOff, parent);
    auto* toggle = box->gameObject().AddComponent<engine::Toggle>();
    toggle->size = {36, 36};
    engine::TextMesh* text =
        UiFactory::Text(e, name + "Text", label, {30, 0, 0}, 24, &box->transform());
    text->alignment = engine::TextAlignment::Left;
    Raise(box, text, toggle, depth);
    return toggle;
}

engine::Scrollbar* MenuLayout::Slider(engine::Engine& e, const std::string& name,
                                      engine::Vec3 position, float width, engine::Transform* parent,
                                      Depth depth) {
    engine::SpriteRenderer* track =
        UiFactory::Panel(e, name, position, {width, 14}, kBoxOff, parent);
    auto* slider = track->gameObject().AddComponent<engine::Scrollbar>();
    slider->size = {width, 36};
    Raise(track, nullptr, slider, depth);
    return slider;
}

engine::SpriteRenderer* MenuLayout::Panel(engine::Engine& e, const std::string& name,
                                          engine::Vec3 position, engine::Vec2 size,
                                          engine::Color color, engine::Transform* parent,
                                          Depth depth) {
    engine::SpriteRenderer* panel = UiFactory::Panel(e, name, position, size, color, parent);
    Raise(panel, nullptr, nullptr, depth);
    return panel;
}
