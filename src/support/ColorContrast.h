#pragma once

#include "engine/Math.h"

// How far apart two colours read: relative luminance and contrast ratio as the web's
// accessibility guidelines define them, on colours as they are drawn.
namespace ColorContrast {

// Text and marks read at this ratio or better against what lies next to them.
inline constexpr double READABLE = 3.0;

// The opaque colour `top` shows drawn over the opaque `bottom`, each channel clamped to 0-1
// first as the drawing does.
engine::Color Over(engine::Color top, engine::Color bottom);
double Luminance(engine::Color c);
// From 1 (the same) to 21 (black and white); alpha is ignored.
double Ratio(engine::Color a, engine::Color b);

}  // namespace ColorContrast
