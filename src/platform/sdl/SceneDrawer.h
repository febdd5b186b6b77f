#pragma once

#include <SDL_render.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Projection.h"
#include "engine/render/Viewport.h"
#include "platform/sdl/FrameDigest.h"
#include "platform/sdl/ShadeTexture.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextCache.h"

namespace engine {
class Camera;
class Engine;
class Scrollbar;
class Toggle;
class UiItem;
}  // namespace engine

namespace platform {

// Draws one frame of an engine's scene with an SDL renderer, at the output's real pixel size:
// the main camera's background, then every sprite, text and bar back to front. Controls show
// their states: a hovered one is framed just inside its edge, a pressed face is darker, a
// focused control has a ring around it, a toggle a check box, a scrollbar its fill and handle.
//
// A frame is drawn in two passes over one list: the first only sums up what would be drawn,
// so a caller can leave out a frame that would look like the last one shown.
class SceneDrawer {
  public:
    SceneDrawer(SDL_Renderer* renderer, std::filesystem::path fontFile);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    void Draw(const engine::Engine& engine, const engine::Viewport& viewport);
    // Lists the frame and returns its digest, drawing nothing; Render, in the same frame, then
    // draws that list.
    std::uint64_t Prepare(const engine::Engine& engine, const engine::Viewport& viewport);
    void Render();
    // Call once per frame, drawn or not, so unused texts age.
    void EndFrame() { texts_.EndFrame(); }

    const TextCache& texts() const { return texts_; }
    const SpriteTextures& sprites() const { return sprites_; }

  private:
    using Projection = engine::Projection;

    // A texture and what it shows: the digest tells textures apart by their content.
    struct Picture {
        SDL_Texture* texture = nullptr;
        std::string_view source;
        int pixelSize = 0;
        int wrapPixels = 0;
        int alignment = 0;
    };

    void DrawItems();
    void DrawSprite(const engine::SpriteRenderer& r, const Projection& p);
    void DrawText(const engine::TextMesh& t, const Projection& p);
    void DrawBar(const engine::ProgressBar& b, const Projection& p);
    void DrawMarks(const engine::UiItem& item, const Projection& p);
    // A frame of `width` pixels just outside `rect`.
    void FillRect(const SDL_FRect& rect, float angle, const engine::Color& color);
    void Copy(const Picture& picture, const SDL_FRect& dst, double angle, const SDL_FPoint* pivot,
              SDL_RendererFlip flip, const engine::Color& tint);
    bool Visible(const SDL_FRect& rect) const;
    bool CoversScreen(const SDL_FRect& rect) const;
    // The output rectangle of `size` world units centred on a transform; false when empty.
    static bool Place(const engine::Transform& t, engine::Vec2 size, const Projection& p,
                      SDL_FRect& out);

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    TextCache texts_;
    SDL_Texture* white_ = nullptr;
    // Only drawing in software has a use for it.
    std::unique_ptr<ShadeTexture> shade_;
    std::vector<engine::DrawItem> items_;
    Projection projection_;
    engine::Color background_;
    SDL_Rect clip_{};
    // Set while summing up a frame instead of drawing it.
    FrameDigest* digest_ = nullptr;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
};

}  // namespace platform
