#pragma once

#include <SDL_render.h>

#include <filesystem>
#include <vector>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/Viewport.h"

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
class SceneDrawer {
  public:
    SceneDrawer(SDL_Renderer* renderer, std::filesystem::path fontFile);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    void Draw(const engine::Engine& engine, const Viewport& viewport);
    // Call once per presented frame, so unused texts age.
    void EndFrame() { texts_.EndFrame(); }

    const TextCache& texts() const { return texts_; }
    const SpriteTextures& sprites() const { return sprites_; }

  private:
    // World units to output pixels for the frame being drawn.
    struct Projection {
        const engine::Camera* camera = nullptr;
        Viewport viewport;
        float screenWidth = 1280;
        float screenHeight = 720;
        float pixelsPerUnit = 1;
        SDL_FPoint ToOutput(float worldX, float worldY, float worldZ) const;
    };

    void DrawSprite(const engine::SpriteRenderer& r, const Projection& p);
    void DrawText(const engine::TextMesh& t, const Projection& p);
    void DrawBar(const engine::ProgressBar& b, const Projection& p);
    void DrawMarks(const engine::UiItem& item, const Projection& p);
    void DrawCheckBox(const engine::Toggle& toggle, const SDL_FRect& rect, float line);
    void DrawSlider(const engine::Scrollbar& bar, const SDL_FRect& rect);
    // A frame of `width` pixels just outside `rect`.
    void DrawFrame(const SDL_FRect& rect, float width, const engine::Color& color);
    void FillRect(const SDL_FRect& rect, float angle, const engine::Color& color);
    bool Visible(const SDL_FRect& rect) const;
    // The output rectangle of `size` world units centred on a transform; false when empty.
    static bool Place(const engine::Transform& t, engine::Vec2 size, const Projection& p,
                      SDL_FRect& out);

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    TextCache texts_;
    SDL_Texture* white_ = nullptr;
    std::vector<DrawItem> items_;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
};

}  // namespace platform
