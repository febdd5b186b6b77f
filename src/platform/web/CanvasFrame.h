#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/TextMesh.h"

namespace platform {

// A rectangle in canvas pixels, origin at the top left, y down.
struct PixelRect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

// One drawing call for the page's canvas. Angles are clockwise degrees about the pivot
// (the rectangle's centre unless given), as the canvas turns on its y-down surface.
struct CanvasCommand {
    enum class Kind { Fill, Picture, Text };
    Kind kind = Kind::Fill;
    PixelRect rect;
    double angle = 0;
    bool pivoted = false;
    float pivotX = 0;
    float pivotY = 0;
    bool flipX = false;
    bool flipY = false;
    engine::Color color;
    // A picture's file, or a text.
    std::string source;
    // A band around a picture, when ringTo is above 0.
    float ringFrom = 0;
    float ringTo = 0;
    int pixelSize = 0;
    int wrapPixels = 0;
    engine::TextAlignment alignment = engine::TextAlignment::Center;
};

// Everything one frame puts on the canvas, and a digest of it: two frames with equal
// digests put the same pixels there, so the second is not drawn.
struct CanvasFrame {
    int width = 0;
    int height = 0;
    engine::Color background;
    // Only the virtual screen is drawn into; the bars show the background.
    PixelRect clip;
    std::vector<CanvasCommand> commands;

    std::uint64_t Digest() const;
    void Clear();
};

}  // namespace platform
