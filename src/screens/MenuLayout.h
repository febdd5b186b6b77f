#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"

// The pieces the menu screens are made of. A sub-screen lies over the main menu: its backdrop
// takes every click the menu below would get, and its pieces draw and hit-test above the
// menu's, but below the popups.
class MenuLayout {
  public:
    MenuLayout() = delete;

    enum class Depth { Menu, Screen };

    // A full-screen backdrop that swallows clicks; the sub-screen's pieces go under it.
    static engine::GameObject* Screen(engine::Engine& e, const std::string& name,
                                      const std::string& title);
    static engine::TextMesh* Text(engine::Engine& e, const std::string& name,
                                  const std::string& text, engine::Vec3 position, float fontSize,
                                  engine::Transform* parent, Depth depth);
    static engine::Button* Button(engine::Engine& e, const std::string& name,
                                  const std::string& label, engine::Vec3 position,
                                  engine::Vec2 size, engine::Transform* parent, Depth depth);
    // A labelled on/off box; the label's object is named "<name>Text".
    static engine::Toggle* Toggle(engine::Engine& e, const std::string& name,
                                  const std::string& label, engine::Vec3 position,
                                  engine::Transform* parent, Depth depth);
    static engine::Scrollbar* Slider(engine::Engine& e, const std::string& name,
                                     engine::Vec3 position, float width, engine::Transform* parent,
                                     Depth depth);
    static engine::SpriteRenderer* Panel(engine::Engine& e, const std::string& name,
                                         engine::Vec3 position, engine::Vec2 size,
                                         engine::Color color, engine::Transform* parent,
                                         Depth depth);

    // Lifts a piece made elsewhere (a template) onto a sub-screen, keeping the order of its
    // parts among themselves.
    static void RaiseToScreen(engine::GameObject& piece);

    // Drawing and hit-testing orders of each depth.
    static constexpr int SCREEN_PANEL_ORDER = 120;
    static constexpr int SCREEN_TEXT_ORDER = 140;
    static constexpr int SCREEN_BLOCKER_ORDER = 250;
    static constexpr int SCREEN_ITEM_ORDER = 260;
};
