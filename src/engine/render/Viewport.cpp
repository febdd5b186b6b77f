/*
 * Fits the virtual screen into an output and maps output or window points back onto it.
 */
#include "engine/render/Viewport.h"

#include <algorithm>

namespace engine {

Viewport Viewport::Fit(int outputWidth, int outputHeight, int virtualWidth, int virtualHeight) {
    Viewport v;
    v.virtualWidth = std::max(1, virtualWidth);
    v.virtualHeight = std::max(1, virtualHeight);
    // Sizes of at least 1 keep the scale above zero, which ToScreen divides by.
    const float ow = static_cast<float>(std::max(1, outputWidth));
    const float oh = static_cast<float>(std::max(1, outputHeight));
    // The smaller ratio fits both ways: 1280 x 720 in 1920 x 1200 gives 1.5, with bars of 60 above
    // and below.
    v.scale = std::min(ow / v.virtualWidth, oh / v.virtualHeight);
    v.x = (ow - v.virtualWidth * v.scale) / 2;
    v.y = (oh - v.virtualHeight * v.scale) / 2;
    return v;
}

// Points on the bars are not clamped and land outside the virtual screen.
engine::Vec2 Viewport::ToScreen(float outputX, float outputY) const {
    return {(outputX - x) / scale, virtualHeight - (outputY - y) / scale};
}

engine::Vec2 WindowToScreen(const Viewport& viewport, int windowWidth, int windowHeight,
                            int outputWidth, int outputHeight, float windowX, float windowY) {
    const float density = windowWidth > 0 ? static_cast<float>(outputWidth) / windowWidth : 1;
    const float densityY = windowHeight > 0 ? static_cast<float>(outputHeight) / windowHeight : 1;
    return viewport.ToScreen(windowX * density, windowY * densityY);
}

}  // namespace engine
