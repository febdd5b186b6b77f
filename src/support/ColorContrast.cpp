/*
 * Flattens a translucent colour onto an opaque one and measures how far apart two colours read,
 * with channels clamped to 0-1 on the way.
 */
#include "support/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace ColorContrast {

namespace {
float Clamp(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

double Linear(float channel) {
    const double v = Clamp(channel);
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
}  // namespace

engine::Color Over(engine::Color top, engine::Color bottom) {
    const float a = Clamp(top.a);
    auto mix = [a](float t, float b) { return Clamp(t) * a + Clamp(b) * (1 - a); };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 1};
}

double Luminance(engine::Color c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

// The lighter colour is divided by the darker, so argument order does not matter. White and black
// give 1.05 / 0.05 = 21.
double Ratio(engine::Color a, engine::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace ColorContrast
