/*
 * Builds menu widgets through UiFactory and then sets their drawing and hit-testing orders by
 * depth. Each builder passes the parts it made to Raise, which changes nothing at Menu depth and
 * applies the SCREEN_ orders at Screen depth. Screen makes the backdrop that a sub-screen's pieces
 * are parented to, so it comes before them.
 */
#include "screens/MenuLayout.h"

#include "support/UiFactory.h"

namespace {

const engine::Color kBackdrop{0.04f, 0.07f, 0.09f, 0.97f};
const engine::Color kTitle{0.86f, 0.93f, 0.93f, 1};
const engine::Color kBoxOff{0.13f, 0.2f, 0.24f, 0.92f};

// Null marks a part the widget lacks. At Screen depth the text gets 140 and the panel 120, so a
// label draws over its own box.
void Raise(engine::SpriteRenderer* panel, engine::TextMesh* text, engine::UiItem* item,
           MenuLayout::Depth depth, int panelStep = 0) {
    if (depth != MenuLayout::Depth::Screen) return;
    if (panel) panel->sortingOrder = MenuLayout::SCREEN_PANEL_ORDER + panelStep;
    if (text) text->sortingOrder = MenuLayout::SCREEN_TEXT_ORDER;
    if (item) item->sortingOrder = MenuLayout::SCREEN_ITEM_ORDER;
}

}  // namespace

// Two separate stacks are set here. For drawing, the backdrop takes 119, one below the 120 of the
// sub-screen's panels. For clicks, the blocker takes 250, below the 260 of the sub-screen's items,
// so these still get theirs.
engine::GameObject* MenuLayout::Screen(engine::Engine& e, const std::string& name,
                                       const std::string& title) {
    engine::SpriteRenderer* backdrop = UiFactory::Panel(e, name, {0, 0, 0}, {1280, 720}, kBackdrop);
    backdrop->sortingOrder = SCREEN_PANEL_ORDER - 1;
    // A button nobody listens to: it only keeps clicks from the menu underneath.
    auto* blocker = backdrop->gameObject().AddComponent<engine::Button>();
    blocker->size = {1280, 720};
    blocker->sortingOrder = SCREEN_BLOCKER_ORDER;
    // The "Title" suffix is relied on elsewhere: MenuCanvas::FitScreen looks the heading up by it.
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
    // The factory's button carries its panel on the same object and its text on a child, so the
    // two are fetched separately before being raised.
    engine::Button* button = UiFactory::Button(e, name, label, position, size, parent);
    auto* panel = button->gameObject().GetComponent<engine::SpriteRenderer>();
    // A sub-screen is built inactive, and label() sees only what is active.
    Raise(panel, button->gameObject().GetComponentInChildren<engine::TextMesh>(true), button,
          depth);
    return button;
}

engine::Toggle* MenuLayout::Toggle(engine::Engine& e, const std::string& name,
                                   const std::string& label, engine::Vec3 position,
                                   engine::Transform* parent, Depth depth) {
    engine::SpriteRenderer* box = UiFactory::Panel(e, name, position, {36, 36}, kBoxOff, parent);
    auto* toggle = box->gameObject().AddComponent<engine::Toggle>();
    toggle->size = {36, 36};
    // The label is a child of the box, so its 30 counts from the box's position and it moves with
    // the box.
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
    // The hit area is 36 high over a track drawn only 14 high, which makes the thin bar easier to
    // grab.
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
