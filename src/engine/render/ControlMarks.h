#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

class SpriteRenderer;
class UiItem;

// A rectangle in output pixels: origin top left, y down.
struct MarkRect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

struct MarkFill {
    MarkRect rect;
    Color color;
};

// How a control shows its state, the same on every platform: a toggle's check box, a
// scrollbar's groove, fill and handle, a frame while it is hovered or pressed, and the focus
// ring. The ring's amber keeps better than 3:1 against the dark background and against the
// game's button faces; the marks take the labels' colour. A hovered control keeps its face, so
// its label reads as well as ever; a pressed face darkens, which only makes the label stand out
// more.
namespace ControlMarks {

// The focus ring's width in output pixels, at the viewport's scale.
float RingWidth(float viewportScale);
// The marks over a control whose face fills `rect`, in drawing order, with the ring `ring`
// wide just outside it.
std::vector<MarkFill> Of(const UiItem& item, const MarkRect& rect, float ring);
// The colour a sprite is drawn with: a control's face is the sprite on its own object.
Color FaceColor(const SpriteRenderer& sprite);

}  // namespace ControlMarks

}  // namespace engine
