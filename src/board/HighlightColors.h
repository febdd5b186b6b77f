#pragma once

#include "engine/Math.h"

// The colours the board lights cells and marks previews with: the shared board colours, or,
// with the colour-blind palette on, a set told apart without red and green (yellow, vermilion,
// sky blue and blue), at each world's own strength.
namespace HighlightColors {

// The cells a selected unit can move to.
engine::Color Move();
// Attack targets, enemy threats and the flash of a strike.
engine::Color Attack();
// The attacks of helpers, mirror marks and push arrows.
engine::Color Purple();
// The selected unit's cell and the cells a refresh reaches.
engine::Color Selected();

}  // namespace HighlightColors
