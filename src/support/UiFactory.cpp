/*
 * Builds screen objects out of engine components: a builder creates a named object under an
 * optional parent, sets its local position and returns the component it added. Button combines the
 * other two, so one object holds both panel and button, and a child object holds the label.
 */
#include "support/UiFactory.h"

namespace {
// A face that stands out from the dark page at 3:1 and keeps its label at 4.5:1.
const engine::Color kButtonColor{0.235f, 0.447f, 0.51f, 1};
// Text applies this to whatever it makes, so plain texts share the colour of button labels until a
// caller changes it.
const engine::Color kLabelColor{0.96f, 0.98f, 0.98f, 1};
}  // namespace

engine::TextMesh* UiFactory::Text(engine::Engine& e, const std::string& name,
                                  const std::string& text, engine::Vec3 position, float fontSize,
                                  engine::Transform* parent) {
    engine::GameObject* object = e.CreateObject(name, parent);
    object->transform().localPosition = position;
    auto* mesh = object->AddComponent<engine::TextMesh>();
    mesh->text = text;
    mesh->fontSize = fontSize;
    mesh->color = kLabelColor;
    return mesh;
}

engine::SpriteRenderer* UiFactory::Panel(engine::Engine& e, const std::string& name,
                                         engine::Vec3 position, engine::Vec2 size,
                                         engine::Color color, engine::Transform* parent) {
    engine::GameObject* object = e.CreateObject(name, parent);
    object->transform().localPosition = position;
    auto* panel = object->AddComponent<engine::SpriteRenderer>();
    // No sprite is set here, so the panel shows as a plain fill.
    panel->fillWhenNoSprite = true;
    panel->size = size;
    panel->color = color;
    panel->sortingLayer = "UI";
    return panel;
}

engine::Button* UiFactory::Button(engine::Engine& e, const std::string& name,
                                  const std::string& label, engine::Vec3 position,
                                  engine::Vec2 size, engine::Transform* parent) {
    engine::SpriteRenderer* panel = Panel(e, name, position, size, kButtonColor, parent);
    auto* button = panel->gameObject().AddComponent<engine::Button>();
    // Panel and button each hold a size; keep the two equal.
    button->size = size;
    engine::TextMesh* text = Text(e, name + "Text", label, {0, 0, 0}, 26, &panel->transform());
    // One step above the panel, so the label is not sorted level with its own background.
    text->sortingOrder = panel->sortingOrder + 1;
    return button;
}
