/*
 * Turns a control's state into filled rectangles in output pixels, and picks the tint of its face.
 * The fills are meant to be drawn in the order they are appended, so a toggle's or scrollbar's
 * marks come first, then the hover or press frame, then the focus ring. Frame draws outside the
 * rectangle it is given, which is why callers that want a border inside a face shrink the
 * rectangle first.
 */
#include "engine/render/ControlMarks.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiItem.h"

namespace engine {

namespace {
const Color kFocusRing{1, 0.86f, 0.3f, 1};
const Color kMark{0.86f, 0.93f, 0.93f, 1};
constexpr float kPressDarken = 0.55f;
constexpr float kRingPixels = 3;

// The top and bottom bands run past the sides and take the corners, while the side bands have just
// the height of r, so no pixel is filled twice.
void Frame(std::vector<MarkFill>& out, const MarkRect& r, float width, const Color& color) {
    out.push_back({{r.x - width, r.y - width, r.w + 2 * width, width}, color});
    out.push_back({{r.x - width, r.y + r.h, r.w + 2 * width, width}, color});
    out.push_back({{r.x - width, r.y, width, r.h}, color});
    out.push_back({{r.x + r.w, r.y, width, r.h}, color});
}

void CheckBox(std::vector<MarkFill>& out, const Toggle& toggle, const MarkRect& rect, float line) {
    // A square at the right end, as far from the right edge as from the top and bottom.
    const float side = std::min(rect.h, rect.w) * 0.5f;
    // For a 200 x 60 face the side is 30 and the margin 15, which puts the box at x 155, y 15
    // within the face.
    const float margin = (rect.h - side) / 2;
    const MarkRect box{rect.x + rect.w - margin - side, rect.y + margin, side, side};
    // A face too narrow for its height gets no box: at 20 x 60 the box would start 15 pixels left
    // of it.
    if (box.x < rect.x) return;
    const MarkRect inside{box.x + line, box.y + line, box.w - 2 * line, box.h - 2 * line};
    Frame(out, inside, line, kMark);
    // On fills it, leaving a gap inside the frame so it still reads as a box.
    const float gap = line * 1.5f;
    // With a line of 2 the gap is 3, so the fill needs an inside wider than 6 to have any size.
    if (toggle.isOn() && inside.w > 2 * gap) {
        out.push_back(
            {{inside.x + gap, inside.y + gap, inside.w - 2 * gap, inside.h - 2 * gap}, kMark});
    }
}

void Slider(std::vector<MarkFill>& out, const Scrollbar& bar, const MarkRect& rect) {
    const float value = std::clamp(bar.value(), 0.0f, 1.0f);
    // Inset all round, so a focus ring never touches the handle's light face.
    const float margin = rect.h * 0.15f;
    const MarkRect in{rect.x + margin, rect.y + margin, rect.w - 2 * margin, rect.h - 2 * margin};
    if (in.w <= 0 || in.h <= 0) return;
    const float groove = std::max(2.0f, in.h * 0.25f);
    const float handle = std::max(4.0f, in.h * 0.4f);
    // The handle stays inside: its left edge travels the width less its own.
    const float x = in.x + std::max(0.0f, in.w - handle) * value;
    const float y = in.y + (in.h - groove) / 2;
    Color track = kMark;
    track.a = 0.3f;
    out.push_back({{in.x, y, in.w, groove}, track});
    // The fill ends under the middle of the handle, which is drawn over it. With an inner width of
    // 100, a handle of 20 and a value of 0.5, x is 40 and the fill is 50 wide.
    out.push_back({{in.x, y, x - in.x + handle / 2, groove}, kMark});
    out.push_back({{x, in.y, handle, in.h}, kMark});
}
}  // namespace

namespace ControlMarks {

float RingWidth(float viewportScale) {
    return std::max(2.0f, std::round(kRingPixels * viewportScale));
}

std::vector<MarkFill> Of(const UiItem& item, const MarkRect& rect, float ring) {
    std::vector<MarkFill> out;
    if (const auto* toggle = dynamic_cast<const Toggle*>(&item)) {
        CheckBox(out, *toggle, rect, std::max(1.0f, ring - 1));
    } else if (const auto* bar = dynamic_cast<const Scrollbar*>(&item)) {
        Slider(out, *bar, rect);
    }
    if (item.interactable && (item.hovered() || item.pressed())) {
        // Inset by its own width, the frame ends at the face's edge and leaves the space outside
        // to the focus ring.
        const float line = std::max(2.0f, ring - 1);
        Frame(out, {rect.x + line, rect.y + line, rect.w - 2 * line, rect.h - 2 * line}, line,
              kMark);
    }
    if (item.focused()) Frame(out, rect, ring, kFocusRing);
    return out;
}

Color FaceColor(const SpriteRenderer& r) {
    const auto* item = r.gameObject().GetComponent<UiItem>();
    // Without an enabled, navigable item on the same object, the sprite keeps its own colour even
    // during a press.
    if (!item || !item->navigable || !item->interactable) return r.color;
    const Color c = r.color;
    if (item->pressed()) return {c.r * kPressDarken, c.g * kPressDarken, c.b * kPressDarken, c.a};
    return c;
}

}  // namespace ControlMarks

}  // namespace engine
