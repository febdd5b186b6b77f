/*
 * Fills an area by copying part of a one-colour texture with alpha blending. Draw calls Fit, then
 * Paint, then copies; Fit must come first because Paint locks the texture it provides. A new
 * texture clears painted_, which makes Paint fill it even if the colour is the same.
 */
#include "platform/sdl/ShadeTexture.h"

#include <SDL_pixels.h>

#include <algorithm>

namespace platform {

namespace {

// The output's own channel layout without alpha: SDL's fast blend of a copy needs the same
// red, green and blue masks on both sides and none on the source.
Uint32 OpaqueFormatFor(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (window &&
        SDL_PixelFormatEnumToMasks(SDL_GetWindowPixelFormat(window), &bpp, &r, &g, &b, &a) &&
        bpp == 32) {
        // Paint writes one Uint32 per pixel, so only 32-bit layouts will do; the fallback format
        // is 32 bits wide as well.
        const Uint32 opaque = SDL_MasksToPixelFormatEnum(32, r, g, b, 0);
        if (opaque != SDL_PIXELFORMAT_UNKNOWN) return opaque;
    }
    return SDL_PIXELFORMAT_RGB888;
}

}  // namespace

ShadeTexture::ShadeTexture(SDL_Renderer* renderer)
    : renderer_(renderer), format_(OpaqueFormatFor(renderer)) {}

ShadeTexture::~ShadeTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool ShadeTexture::Fit(int width, int height) {
    if (texture_ && width <= width_ && height <= height_) return true;
    if (texture_) SDL_DestroyTexture(texture_);
    // Neither side ever shrinks: 800 x 600 held and 640 x 720 asked for gives 800 x 720, so
    // alternating areas do not recreate the texture each time.
    width_ = std::max(width, width_);
    height_ = std::max(height, height_);
    painted_ = false;
    texture_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    if (!texture_) {
        // With the size back at zero, a later call starts over from the area it needs.
        width_ = height_ = 0;
        return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    return true;
}

bool ShadeTexture::Paint(SDL_Color color) {
    // Alpha is left out of the comparison because Draw applies it at the copy, so a fade that
    // changes only alpha needs no repaint.
    if (painted_ && color.r == color_.r && color.g == color_.g && color.b == color_.b) return true;
    SDL_PixelFormat* format = SDL_AllocFormat(format_);
    if (!format) return false;
    const Uint32 value = SDL_MapRGB(format, color.r, color.g, color.b);
    SDL_FreeFormat(format);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        std::fill(row, row + width_, value);
    }
    SDL_UnlockTexture(texture_);
    painted_ = true;
    color_ = color;
    return true;
}

bool ShadeTexture::Draw(const SDL_Rect& area, SDL_Color color) {
    // Nothing to draw counts as success, otherwise the caller would fill the rectangle itself.
    if (area.w <= 0 || area.h <= 0 || color.a == 0) return true;
    if (!Fit(area.w, area.h) || !Paint(color)) return false;
    SDL_SetTextureAlphaMod(texture_, color.a);
    // The source is cut to the area's size, which keeps the copy unscaled when the texture is
    // larger.
    const SDL_Rect source{0, 0, area.w, area.h};
    return SDL_RenderCopy(renderer_, texture_, &source, &area) == 0;
}

}  // namespace platform
