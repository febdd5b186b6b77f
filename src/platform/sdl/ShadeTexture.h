#pragma once

#include <SDL_render.h>

namespace platform {

// A translucent fill over the whole screen (a popup's dim) for the software renderer. SDL
// blends a filled rectangle pixel by pixel, some 3 ms at 1280 x 720; a texture of the same
// colour without an alpha channel, copied unscaled with the fill's alpha, takes SDL's fast
// blit at under a third of that. The texture is kept at the largest area asked for and
// repainted only when the colour changes.
class ShadeTexture {
  public:
    explicit ShadeTexture(SDL_Renderer* renderer);
    ~ShadeTexture();
    ShadeTexture(const ShadeTexture&) = delete;
    ShadeTexture& operator=(const ShadeTexture&) = delete;

    // False when no texture could be had: the caller fills the rectangle itself.
    bool Draw(const SDL_Rect& area, SDL_Color color);

  private:
    bool Fit(int width, int height);
    bool Paint(SDL_Color color);

    SDL_Renderer* renderer_;
    Uint32 format_ = SDL_PIXELFORMAT_UNKNOWN;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool painted_ = false;
    SDL_Color color_{};
};

}  // namespace platform
