#pragma once

#include "engine/Component.h"

namespace engine {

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

    void Awake() override { Follow(); }
    void Update() override { Follow(); }

    // The product of the canvases' scales above and at `t`: 1 outside any canvas.
    static float ScaleOf(const Transform& t);

  private:
    void Follow();
};

}  // namespace engine
