#pragma once

#include "engine/Math.h"

namespace engine {

// Where the virtual screen sits in the renderer's output: scaled to fit, centred, with bars
// on the two sides that do not fill. Output pixels have their origin at the top left, y down;
// virtual screen points have theirs at the bottom left, y up.
struct Viewport {
    float scale = 1;
    float x = 0;
    float y = 0;
    int virtualWidth = 1280;
    int virtualHeight = 720;

    static Viewport Fit(int outputWidth, int outputHeight, int virtualWidth, int virtualHeight);

    float OutputX(float screenX) const { return x + screenX * scale; }
    float OutputY(float screenY) const { return y + (virtualHeight - screenY) * scale; }
    engine::Vec2 ToScreen(float outputX, float outputY) const;
};

// Window coordinates (points, which differ from output pixels on high-density displays) to
// virtual screen points.
engine::Vec2 WindowToScreen(const Viewport& viewport, int windowWidth, int windowHeight,
                            int outputWidth, int outputHeight, float windowX, float windowY);

}  // namespace engine
