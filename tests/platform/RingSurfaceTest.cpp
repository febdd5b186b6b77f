/*
 * Makes a ring picture from a plain square and probes pixels along one row to the right of it,
 * where a band should be opaque between its two distances and clear on either side. The ring is
 * larger than its source by a padding on each side, so the probes add that padding to the square's
 * own coordinates.
 */
#include "platform/sdl/RingSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 40 x 40 picture with a solid 20 x 20 square in its middle.
SDL_Surface* Square() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 40; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface's rows may be longer than width *
        // 4.
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 10 && y < 30;
            // White in the clear part too, so alpha alone carries the shape.
            row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = inside ? 255 : 0;
        }
    }
    return s;
}

// Needs four bytes per pixel with alpha last, as RGBA32 lays them out in memory on either byte
// order.
int AlphaAt(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3];
}

TEST(RingSurfaceTest, ABandLiesBetweenItsTwoDistancesFromTheShapesEdge) {
    SDL_Surface* picture = Square();
    struct Case {
        float from, to;
        // Texels right of the square's right edge (x = 29 is its last column); each band
        // softens over the texel at either distance.
        std::vector<std::pair<int, bool>> outsideBy;
    };
    const std::vector<Case> cases = {
        {0, 4, {{-5, false}, {0, false}, {1, true}, {3, true}, {5, false}}},
        {4, 8, {{0, false}, {3, false}, {5, true}, {7, true}, {9, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " to " + std::to_string(c.to));
        SDL_Surface* ring = platform::MakeRingSurface(picture, c.from, c.to);
        ASSERT_NE(ring, nullptr);
        const int pad = platform::RingPadding(c.to);
        EXPECT_EQ(ring->w, 40 + 2 * pad);
        EXPECT_EQ(ring->h, 40 + 2 * pad);
        for (const auto& [by, lit] : c.outsideBy) {
            SCOPED_TRACE("outside by " + std::to_string(by));
            // With by = 1 this reads the square's column 30, the first outside it. Row 20 crosses
            // the middle, so the right edge is the nearest one and the distance is purely
            // horizontal.
            const int alpha = AlphaAt(ring, pad + 29 + by, pad + 20);
            if (lit) {
                EXPECT_GE(alpha, 250);
            } else {
                EXPECT_LE(alpha, 5);
            }
        }
        SDL_FreeSurface(ring);
    }
    SDL_FreeSurface(picture);
}

}  // namespace
