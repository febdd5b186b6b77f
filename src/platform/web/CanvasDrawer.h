#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Projection.h"
#include "engine/render/Viewport.h"
#include "platform/web/CanvasFrame.h"

namespace engine {
class Camera;
class Engine;
class ProgressBar;
class Scrollbar;
class SpriteRenderer;
class TextMesh;
class Toggle;
class Transform;
class UiItem;
}  // namespace engine

namespace platform {

// Lists one frame of an engine's scene as canvas commands, at the canvas's real pixel size,
// by the window's rules (platform/sdl/SceneDrawer): the main camera's background, then every
// sprite, text and bar back to front; a hovered control framed just inside its edge, a
// pressed face darker, a focused control ringed, a toggle's check box, a scrollbar's fill and
// handle. Texts are measured by the page, in the game's font, so they sit where the window
// puts them.
class CanvasDrawer {
  public:
    const CanvasFrame& Prepare(const engine::Engine& engine, const engine::Viewport& viewport,
                               int canvasWidth, int canvasHeight);
    const CanvasFrame& frame() const { return frame_; }

  private:
    using Projection = engine::Projection;

    void DrawSprite(const engine::SpriteRenderer& r);
    void DrawText(const engine::TextMesh& t);
    void DrawBar(const engine::ProgressBar& b);
    void DrawMarks(const engine::UiItem& item);
    void FillRect(const PixelRect& rect, double angle, const engine::Color& color);
    bool Visible(const PixelRect& rect) const;
    bool Place(const engine::Transform& t, engine::Vec2 size, PixelRect& out) const;

    Projection projection_;
    std::vector<engine::DrawItem> items_;
    CanvasFrame frame_;
};

}  // namespace platform
