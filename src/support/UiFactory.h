#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"

// Small builders for the objects screens are made of, laid out on the 1280 x 720 virtual
// screen ((0, 0) at its centre, y up).
class UiFactory {
  public:
    static engine::TextMesh* Text(engine::Engine& e, const std::string& name,
                                  const std::string& text, engine::Vec3 position,
                                  float fontSize = 28, engine::Transform* parent = nullptr);
    static engine::SpriteRenderer* Panel(engine::Engine& e, const std::string& name,
                                         engine::Vec3 position, engine::Vec2 size,
                                         engine::Color color, engine::Transform* parent = nullptr);
    // A button with a panel behind a label; the label's object is named "<name>Text".
    static engine::Button* Button(engine::Engine& e, const std::string& name,
                                  const std::string& label, engine::Vec3 position,
                                  engine::Vec2 size = {180, 54},
                                  engine::Transform* parent = nullptr);
};
