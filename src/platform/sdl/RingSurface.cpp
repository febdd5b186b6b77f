#include "platform/sdl/RingSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/Sprite.h"

namespace platform {

namespace {

// Distance of every texel to the nearest texel of the shape, by two sweeps of a 5 x 5
// chamfer (steps of 1, the square root of 2 and of 5), which is within a few hundredths of a
// texel of the true distance at the sizes a ring takes.
std::vector<float> DistanceToShape(const std::vector<float>& alpha, int w, int h) {
    constexpr float kFar = std::numeric_limits<float>::max() / 4;
    std::vector<float> d(alpha.size(), kFar);
    for (size_t i = 0; i < alpha.size(); ++i) {
        if (alpha[i] >= 0.5f) d[i] = 0;
    }
    struct Step {
        int dx, dy;
        float cost;
    };
    const float a = 1, b = std::sqrt(2.0f), c = std::sqrt(5.0f);
    // The half of the neighbourhood already swept in the forward order.
    const Step forward[] = {{-1, 0, a},  {0, -1, a},  {-1, -1, b}, {1, -1, b},
                            {-2, -1, c}, {-1, -2, c}, {1, -2, c},  {2, -1, c}};
    auto sweep = [&](int sign) {
        for (int n = 0; n < w * h; ++n) {
            const int i = sign > 0 ? n : w * h - 1 - n;
            const int x = i % w, y = i / w;
            for (const Step& s : forward) {
                const int nx = x + sign * s.dx, ny = y + sign * s.dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                d[static_cast<size_t>(i)] = std::min(d[static_cast<size_t>(i)],
                                                     d[static_cast<size_t>(ny * w + nx)] + s.cost);
            }
        }
    };
    sweep(1);
    sweep(-1);
    return d;
}

}  // namespace

int RingPadding(float to) {
    return engine::Sprite::RingMargin(to);
}

SDL_Surface* MakeRingSurface(SDL_Surface* picture, float from, float to) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    const int pad = RingPadding(to);
    const int w = rgba->w + 2 * pad, h = rgba->h + 2 * pad;
    std::vector<float> alpha(static_cast<size_t>(w * h), 0);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            alpha[static_cast<size_t>((y + pad) * w + x + pad)] = row[x * 4 + 3] / 255.0f;
    }
    SDL_FreeSurface(rgba);

    const std::vector<float> d = DistanceToShape(alpha, w, h);
    SDL_Surface* ring = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!ring) return nullptr;
    // Out to `to` from the edge, fading over the last texel; inside `from` it is clear, so
    // an inner ring's own band shows there (or, from the edge, the shape's rim does).
    auto reach = [&](float r, size_t i) {
        return r <= 0 ? alpha[i] : std::clamp(r + 0.5f - d[i], 0.0f, 1.0f);
    };
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(ring->pixels) + y * ring->pitch;
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y * w + x);
            const float inner = from <= 0 ? alpha[i] : reach(from, i);
            const float a = std::clamp(reach(to, i) - inner, 0.0f, 1.0f);
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = static_cast<Uint8>(std::lround(a * 255));
        }
    }
    return ring;
}

}  // namespace platform
