#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class Engine;
class Transform;

// The UI's own size, apart from the window's resolution and the world's: everything under a
// canvas object is scaled by the engine's uiScale about the canvas's place. Put the canvas at
// the corner or edge its items belong to and lay them out from there, so they keep to it
// as they grow. Text under it is rendered at its scaled size, so it stays sharp.
class UiCanvas : public Component {
  public:
    static constexpr float MIN_SCALE = 0.75f;
    static constexpr float MAX_SCALE = 2.0f;
    static float Clamp(float scale);

    // The room its content takes at the designed size, centred on the canvas; none if zero.
    // A canvas with room set grows no further than keeps that room on the screen, as a popup
    // must stay whole however large the player asks for.
    Vec2 room = {};
    // When set, the room is this panel's size as it is now, for content that resizes its panel
    // after it is built.
    Ref<SpriteRenderer> roomPanel;
    // Small print in a narrow corner may grow only so far before it meets what lies beside.
    float maxScale = MAX_SCALE;

    // The scale a canvas with this room and limit takes under the engine's UI scale.
    static float ScaleFor(const Engine& e, Vec2 room, float maxScale = MAX_SCALE);

    void Awake() override { Follow(); }
    void Update() override { Follow(); }

    // The product of the canvases' scales above and at `t`: 1 outside any canvas.
    static float ScaleOf(const Transform& t);

  private:
    void Follow();
};

}  // namespace engine
