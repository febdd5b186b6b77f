/*
 * Turns a scene into a list of canvas commands without drawing any of it. Prepare fixes the
 * projection and the canvas size first, because the placing and visibility tests read them, then
 * walks the collected items and hands each to the method for its kind. Those methods convert to
 * canvas pixels, skip what is transparent or off the canvas, and append to the shared frame, so
 * the order of the items is the order of painting. Texts also need the page during this step,
 * since their size is measured there.
 */
#include "platform/web/CanvasDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ControlMarks.h"
#include "engine/render/Projection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "platform/web/Canvas.h"

namespace platform {

namespace {

// The canvas turns clockwise on a y-down surface, the engine counter-clockwise on a y-up one.
double CanvasAngle(float worldDegrees) {
    // fmod keeps the sign of its first argument, so a negative result is moved up into 0 to 360: a
    // world turn of 30 becomes 330, and -90 becomes 90.
    const double a = std::fmod(-static_cast<double>(worldDegrees), 360.0);
    return a < 0 ? a + 360.0 : a;
}

// Expects an angle from CanvasAngle; the second test catches tiny turns that wrapped round to just
// under 360.
bool Upright(double angle) {
    return angle < 0.01 || angle > 359.99;
}

}  // namespace

// The returned reference is to the drawer's own frame, which the next call clears and refills.
const CanvasFrame& CanvasDrawer::Prepare(const engine::Engine& engine,
                                         const engine::Viewport& viewport, int canvasWidth,
                                         int canvasHeight) {
    projection_ = engine::Projection::Of(engine, viewport);
    const engine::Projection& p = projection_;

    frame_.Clear();
    frame_.width = canvasWidth;
    frame_.height = canvasHeight;
    frame_.background = p.camera ? p.camera->backgroundColor : engine::Color::Black();
    frame_.clip = {std::round(viewport.x), std::round(viewport.y),
                   std::round(viewport.virtualWidth * viewport.scale),
                   std::round(viewport.virtualHeight * viewport.scale)};
    engine::CollectDrawItems(engine, items_);
    for (const engine::DrawItem& item : items_) {
        if (item.sprite) {
            DrawSprite(*item.sprite);
        } else if (item.text) {
            DrawText(*item.text);
        } else if (item.bar) {
            DrawBar(*item.bar);
        } else if (item.control) {
            DrawMarks(*item.control);
        }
    }
    return frame_;
}

// Touching does not count: a rectangle at x -50 with width 50 ends at 0 and is skipped.
bool CanvasDrawer::Visible(const PixelRect& r) const {
    return r.x < frame_.width && r.y < frame_.height && r.x + r.w > 0 && r.y + r.h > 0;
}

bool CanvasDrawer::Place(const engine::Transform& t, engine::Vec2 size, PixelRect& out) const {
    engine::MarkRect r;
    if (!projection_.Place(t, size, r)) return false;
    out = {r.x, r.y, r.w, r.h};
    return true;
}

void CanvasDrawer::FillRect(const PixelRect& rect, double angle, const engine::Color& color) {
    CanvasCommand c;
    c.kind = CanvasCommand::Kind::Fill;
    c.rect = rect;
    // A turn within the tolerance is stored as exactly 0, so such jitter does not alter the
    // frame's digest.
    c.angle = Upright(angle) ? 0 : angle;
    c.color = color;
    frame_.commands.push_back(std::move(c));
}

void CanvasDrawer::DrawSprite(const engine::SpriteRenderer& r) {
    if (r.color.a <= 0) return;
    const engine::Color color = engine::ControlMarks::FaceColor(r);
    const engine::Transform& t = r.transform();
    const engine::Vec3 scale = t.lossyScale();
    PixelRect dst;
    if (!Place(t, r.size, dst)) return;
    // Any turn stays inside the circle around the corners.
    const float reach = std::hypot(dst.w, dst.h) / 2;
    const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
    // A 30x40 sprite has a reach of 25, so it is tested as a 50x50 square about its centre,
    // whatever its angle.
    if (!Visible({cx - reach, cy - reach, 2 * reach, 2 * reach})) return;
    const double angle = CanvasAngle(t.worldRotationZ());
    // A renderer without a sprite is a plain coloured rectangle; one whose sprite has no path
    // draws nothing.
    if (!r.sprite) {
        FillRect(dst, angle, color);
        return;
    }
    if (r.sprite->path.empty()) return;
    CanvasCommand c;
    c.kind = CanvasCommand::Kind::Picture;
    c.rect = dst;
    c.angle = Upright(angle) ? 0 : angle;
    // A negative horizontal scale mirrors the picture, and together with flipX the two cancel out.
    c.flipX = r.flipX != (scale.x < 0);
    c.flipY = scale.y < 0;
    c.color = color;
    c.source = r.sprite->path;
    c.ringFrom = r.sprite->ringFrom;
    c.ringTo = r.sprite->ringTo;
    frame_.commands.push_back(std::move(c));
}

void CanvasDrawer::DrawText(const engine::TextMesh& text) {
    if (text.color.a <= 0 || text.text.empty()) return;
    const engine::Transform& t = text.transform();
    const engine::Vec3 scale = t.lossyScale();
    const float sx = std::abs(scale.x), sy = std::abs(scale.y);
    if (sx == 0 || sy == 0) return;
    const Projection& p = projection_;
    // Laid out at the size without the object's scale, as the window renders it, so a punch
    // or a pop-in scales the lines rather than wrapping them anew.
    const int pixelSize =
        std::min(512, static_cast<int>(std::lround(text.fontSize * p.pixelsPerUnit)));
    if (pixelSize <= 0) return;
    // Uses the same unscaled pixels as the font size, so line breaks do not move when the object's
    // scale changes.
    const int wrapPixels =
        text.wrapWidth > 0 ? static_cast<int>(std::lround(text.wrapWidth * p.pixelsPerUnit)) : 0;
    const TextSize size = MeasureText(text.text, pixelSize, wrapPixels, text.alignment);
    if (size.width <= 0 || size.height <= 0) return;

    const engine::Vec3 pos = t.position();
    const engine::Vec2 c = p.ToOutput(pos.x, pos.y, pos.z);
    const float w = static_cast<float>(size.width) * sx;
    const float h = static_cast<float>(size.height) * sy;
    // A wrapped text is a block of its wrap width centred on the object, aligned inside it;
    // an unwrapped one is anchored at the object by its left edge, centre or right edge.
    const float boxWidth = static_cast<float>(wrapPixels) * sx;
    // With the object at x 500 and a text 200 wide in a 300 wide box, left is 350 for Left, 400
    // for centred and 450 for Right. Unwrapped, the three give 500, 400 and 300.
    float left = c.x - w / 2;
    if (text.alignment == engine::TextAlignment::Left) {
        left = wrapPixels > 0 ? c.x - boxWidth / 2 : c.x;
    } else if (text.alignment == engine::TextAlignment::Right) {
        left = wrapPixels > 0 ? c.x + boxWidth / 2 - w : c.x - w;
    }
    const PixelRect dst{left, c.y - h / 2, w, h};
    const double angle = CanvasAngle(t.worldRotationZ());
    // dst bounds the text only while it is upright; a turned one may reach the canvas from
    // outside, so it is kept.
    if (Upright(angle) && !Visible(dst)) return;
    CanvasCommand command;
    command.kind = CanvasCommand::Kind::Text;
    command.rect = dst;
    command.color = text.color;
    command.source = text.text;
    command.pixelSize = pixelSize;
    command.wrapPixels = wrapPixels;
    command.alignment = text.alignment;
    if (!Upright(angle)) {
        command.angle = angle;
        command.pivoted = true;
        // The pivot is relative to the rectangle's corner and lands on the object's position, so
        // an unwrapped Left text turns about its left edge, with a pivotX of 0.
        command.pivotX = c.x - left;
        command.pivotY = h / 2;
    }
    frame_.commands.push_back(std::move(command));
}

void CanvasDrawer::DrawBar(const engine::ProgressBar& bar) {
    PixelRect back;
    if (!Place(bar.transform(), bar.size, back) || !Visible(back)) return;
    if (bar.backColor.a > 0) FillRect(back, 0, bar.backColor);
    // A value outside 0 to 1 would push the fill past the bar; 0.25 on a bar 200 wide fills 50
    // pixels from the left.
    const float filled = std::clamp(bar.value, 0.0f, 1.0f);
    if (filled > 0 && bar.fillColor.a > 0)
        FillRect({back.x, back.y, back.w * filled, back.h}, 0, bar.fillColor);
}

void CanvasDrawer::DrawMarks(const engine::UiItem& item) {
    PixelRect rect;
    if (!Place(item.transform(), item.size, rect)) return;
    const float ring = engine::ControlMarks::RingWidth(projection_.viewport.scale);
    // Widened by the ring on each side, so a control just off the canvas still shows a ring that
    // reaches in.
    if (!Visible({rect.x - ring, rect.y - ring, rect.w + 2 * ring, rect.h + 2 * ring})) return;
    for (const engine::MarkFill& fill :
         engine::ControlMarks::Of(item, {rect.x, rect.y, rect.w, rect.h}, ring)) {
        FillRect({fill.rect.x, fill.rect.y, fill.rect.w, fill.rect.h}, 0, fill.color);
    }
}

}  // namespace platform
