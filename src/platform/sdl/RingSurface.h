#pragma once

#include <SDL_surface.h>

namespace platform {

// A white band around a picture's shape, as a new surface: the texels that lie more than
// `from` and at most `to` texels outside the shape's edge (from 0: right from the edge, its
// soft rim included), antialiased on both sides. The surface is larger than the picture by
// `RingPadding(to)` texels on every side, so a band around a shape that fills the picture is
// whole. The caller frees it; none when the picture cannot be read.
SDL_Surface* MakeRingSurface(SDL_Surface* picture, float from, float to);
int RingPadding(float to);

}  // namespace platform
