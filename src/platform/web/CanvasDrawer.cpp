#include "platform/web/CanvasDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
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
    const double a = std::fmod(-static_cast<double>(worldDegrees), 360.0);
    return a < 0 ? a + 360.0 : a;
}

bool Upright(double angle) {
    return angle < 0.01 || angle > 359.99;
}

// The same marks as the window's, for the same reasons (platform/sdl/SceneDrawer.cpp).
const engine::Color kFocusRing{1, 0.86f, 0.3f, 1};
const engine::Color kMark{0.86f, 0.93f, 0.93f, 1};
constexpr float kPressDarken = 0.55f;
constexpr float kRingPixels = 3;

engine::Color FaceColor(const engine::SpriteRenderer& r) {
    const auto* item = r.gameObject().GetComponent<engine::UiItem>();
    if (!item || !item->navigable || !item->interactable) return r.color;
    const engine::Color c = r.color;
    if (item->pressed()) return {c.r * kPressDarken, c.g * kPressDarken, c.b * kPressDarken, c.a};
    return c;
}

const engine::Camera* MainCamera(const engine::Engine& engine) {
    for (const engine::Camera* c : engine.FindObjectsOfType<engine::Camera>()) {
        if (c->isMain && c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

}  // namespace

engine::Vec2 CanvasDrawer::Projection::ToOutput(float worldX, float worldY, float worldZ) const {
    const engine::Vec3 s =
        camera ? camera->WorldToScreenPoint({worldX, worldY, worldZ})
               : engine::Vec3{worldX + screenWidth / 2, worldY + screenHeight / 2, 0};
    return {viewport.OutputX(s.x), viewport.OutputY(s.y)};
}

const CanvasFrame& CanvasDrawer::Prepare(const engine::Engine& engine,
                                         const engine::Viewport& viewport, int canvasWidth,
                                         int canvasHeight) {
    Projection& p = projection_;
    p.camera = MainCamera(engine);
    p.viewport = viewport;
    p.screenWidth = static_cast<float>(engine.screen.width);
    p.screenHeight = static_cast<float>(engine.screen.height);
    const float units = p.camera && p.camera->orthographicSize > 0
                            ? p.screenHeight / (2 * p.camera->orthographicSize)
                            : 1.0f;
    p.pixelsPerUnit = units * viewport.scale;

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

bool CanvasDrawer::Visible(const PixelRect& r) const {
    return r.x < frame_.width && r.y < frame_.height && r.x + r.w > 0 && r.y + r.h > 0;
}

bool CanvasDrawer::Place(const engine::Transform& t, engine::Vec2 size, PixelRect& out) const {
    const engine::Vec3 scale = t.lossyScale();
    const float w = size.x * std::abs(scale.x) * projection_.pixelsPerUnit;
    const float h = size.y * std::abs(scale.y) * projection_.pixelsPerUnit;
    if (w <= 0 || h <= 0) return false;
    const engine::Vec3 pos = t.position();
    const engine::Vec2 c = projection_.ToOutput(pos.x, pos.y, pos.z);
    out = {c.x - w / 2, c.y - h / 2, w, h};
    return true;
}

void CanvasDrawer::FillRect(const PixelRect& rect, double angle, const engine::Color& color) {
    CanvasCommand c;
    c.kind = CanvasCommand::Kind::Fill;
    c.rect = rect;
    c.angle = Upright(angle) ? 0 : angle;
    c.color = color;
    frame_.commands.push_back(std::move(c));
}

void CanvasDrawer::DrawSprite(const engine::SpriteRenderer& r) {
    if (r.color.a <= 0) return;
    const engine::Color color = FaceColor(r);
    const engine::Transform& t = r.transform();
    const engine::Vec3 scale = t.lossyScale();
    PixelRect dst;
    if (!Place(t, r.size, dst)) return;
    // Any turn stays inside the circle around the corners.
    const float reach = std::hypot(dst.w, dst.h) / 2;
    const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
    if (!Visible({cx - reach, cy - reach, 2 * reach, 2 * reach})) return;
    const double angle = CanvasAngle(t.worldRotationZ());
    if (!r.sprite) {
        FillRect(dst, angle, color);
        return;
    }
    if (r.sprite->path.empty()) return;
    CanvasCommand c;
    c.kind = CanvasCommand::Kind::Picture;
    c.rect = dst;
    c.angle = Upright(angle) ? 0 : angle;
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
    float left = c.x - w / 2;
    if (text.alignment == engine::TextAlignment::Left) {
        left = wrapPixels > 0 ? c.x - boxWidth / 2 : c.x;
    } else if (text.alignment == engine::TextAlignment::Right) {
        left = wrapPixels > 0 ? c.x + boxWidth / 2 - w : c.x - w;
    }
    const PixelRect dst{left, c.y - h / 2, w, h};
    const double angle = CanvasAngle(t.worldRotationZ());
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
        command.pivotX = c.x - left;
        command.pivotY = h / 2;
    }
    frame_.commands.push_back(std::move(command));
}

void CanvasDrawer::DrawBar(const engine::ProgressBar& bar) {
    PixelRect back;
    if (!Place(bar.transform(), bar.size, back) || !Visible(back)) return;
    if (bar.backColor.a > 0) FillRect(back, 0, bar.backColor);
    const float filled = std::clamp(bar.value, 0.0f, 1.0f);
    if (filled > 0 && bar.fillColor.a > 0)
        FillRect({back.x, back.y, back.w * filled, back.h}, 0, bar.fillColor);
}

void CanvasDrawer::DrawMarks(const engine::UiItem& item) {
    PixelRect rect;
    if (!Place(item.transform(), item.size, rect)) return;
    const float ring = std::max(2.0f, std::round(kRingPixels * projection_.viewport.scale));
    if (!Visible({rect.x - ring, rect.y - ring, rect.w + 2 * ring, rect.h + 2 * ring})) return;
    if (const auto* toggle = dynamic_cast<const engine::Toggle*>(&item)) {
        DrawCheckBox(*toggle, rect, std::max(1.0f, ring - 1));
    } else if (const auto* bar = dynamic_cast<const engine::Scrollbar*>(&item)) {
        DrawSlider(*bar, rect);
    }
    if (item.interactable && (item.hovered() || item.pressed())) {
        const float line = std::max(2.0f, ring - 1);
        DrawFrame({rect.x + line, rect.y + line, rect.w - 2 * line, rect.h - 2 * line}, line,
                  kMark);
    }
    if (item.focused()) DrawFrame(rect, ring, kFocusRing);
}

void CanvasDrawer::DrawCheckBox(const engine::Toggle& toggle, const PixelRect& rect, float line) {
    const float side = std::min(rect.h, rect.w) * 0.5f;
    const float margin = (rect.h - side) / 2;
    const PixelRect box{rect.x + rect.w - margin - side, rect.y + margin, side, side};
    if (box.x < rect.x) return;
    const PixelRect inside{box.x + line, box.y + line, box.w - 2 * line, box.h - 2 * line};
    DrawFrame(inside, line, kMark);
    const float gap = line * 1.5f;
    if (toggle.isOn() && inside.w > 2 * gap) {
        FillRect({inside.x + gap, inside.y + gap, inside.w - 2 * gap, inside.h - 2 * gap}, 0,
                 kMark);
    }
}

void CanvasDrawer::DrawSlider(const engine::Scrollbar& bar, const PixelRect& rect) {
    const float value = std::clamp(bar.value(), 0.0f, 1.0f);
    const float margin = rect.h * 0.15f;
    const PixelRect in{rect.x + margin, rect.y + margin, rect.w - 2 * margin, rect.h - 2 * margin};
    if (in.w <= 0 || in.h <= 0) return;
    const float groove = std::max(2.0f, in.h * 0.25f);
    const float handle = std::max(4.0f, in.h * 0.4f);
    const float x = in.x + std::max(0.0f, in.w - handle) * value;
    const float y = in.y + (in.h - groove) / 2;
    engine::Color track = kMark;
    track.a = 0.3f;
    FillRect({in.x, y, in.w, groove}, 0, track);
    FillRect({in.x, y, x - in.x + handle / 2, groove}, 0, kMark);
    FillRect({x, in.y, handle, in.h}, 0, kMark);
}

void CanvasDrawer::DrawFrame(const PixelRect& r, float width, const engine::Color& color) {
    FillRect({r.x - width, r.y - width, r.w + 2 * width, width}, 0, color);
    FillRect({r.x - width, r.y + r.h, r.w + 2 * width, width}, 0, color);
    FillRect({r.x - width, r.y, width, r.h}, 0, color);
    FillRect({r.x + r.w, r.y, width, r.h}, 0, color);
}

}  // namespace platform
