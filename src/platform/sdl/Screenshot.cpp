/*
 * Copies the renderer's current pixels into a surface of the output's size, makes them opaque and
 * saves them as a PNG. Each failure is logged through Fail, and the caller just gets false.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL_image.h>

#include <string>

#include "engine/Log.h"

namespace platform {

namespace {
bool Fail(const std::filesystem::path& file, const char* why) {
    engine::LogEvents::Raise("Screenshot " + file.string() + " failed: " + why, "",
                             engine::LogType::Error);
    return false;
}
}  // namespace

bool SaveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        return Fail(file, SDL_GetError());
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return Fail(file, SDL_GetError());
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                   surface->pitch) == 0;
    if (ok) {
        // Window surfaces carry no alpha worth keeping; a picture of the screen is opaque.
        auto* bytes = static_cast<Uint8*>(surface->pixels);
        for (int y = 0; y < h; ++y) {
            // RGBA32 names the byte order in memory, so alpha is the fourth byte of a pixel: at x
            // = 2 that is 2 * 4 + 3 = byte 11 of the row. Rows step by pitch, which may be larger
            // than w * 4.
            for (int x = 0; x < w; ++x)
                bytes[y * surface->pitch + x * 4 + 3] = 255;
        }
        ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
        if (!ok) Fail(file, IMG_GetError());
    } else {
        Fail(file, SDL_GetError());
    }
    // Reached whether or not reading and saving worked, so the surface is freed on both paths.
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace platform
