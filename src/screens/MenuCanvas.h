#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/ui/UiCanvas.h"

// A menu screen grows with the UI scale in parts: its body about the screen's centre, as far as
// the body stays on the screen, and the controls in its corners about their corner, each only
// so far as keeps it off the body. At the designed size nothing moves.
class MenuCanvas {
  public:
    MenuCanvas() = delete;

    // Moves `pieces`, built where they belong, under a new canvas at `anchor`. `room` is what
    // they span about the anchor at the designed size; a corner's canvas leaves it empty and
    // takes `maxScale` instead.
    static engine::Transform* Gather(engine::Engine& e, const std::string& name,
                                     engine::Transform* parent, engine::Vec3 anchor,
                                     engine::Vec2 room, float maxScale,
                                     const std::vector<engine::Transform*>& pieces);
    // The same for every child of `parent` that no canvas holds yet: a screen's body.
    static engine::Transform* GatherRest(engine::Engine& e, const std::string& name,
                                         engine::Transform& parent, engine::Vec2 room,
                                         engine::Vec3 anchor = {},
                                         float maxScale = engine::UiCanvas::MAX_SCALE);

    // A sub-screen's title keeps to the top edge and its Back button to the bottom left
    // corner; its body, spanning `body` about the centre, grows as far as it stays on the
    // screen.
    static void FitScreen(engine::Engine& e, engine::Transform& screen, engine::Transform& back,
                          engine::Vec2 body, float backScale = CORNER_SCALE);

    // As far as a corner's buttons and a screen's title grow before they meet the body.
    static constexpr float CORNER_SCALE = 1.4f;
    static constexpr float TITLE_SCALE = 1.2f;

    static constexpr engine::Vec3 BOTTOM_LEFT{-640, -360, 0};
    static constexpr engine::Vec3 BOTTOM_RIGHT{640, -360, 0};
    static constexpr engine::Vec3 TOP_RIGHT{640, 360, 0};
    static constexpr engine::Vec3 TOP{0, 360, 0};
};
