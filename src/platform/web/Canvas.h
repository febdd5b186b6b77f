#pragma once

#include <string>

#include "engine/render/TextMesh.h"
#include "platform/web/CanvasFrame.h"

namespace platform {

// The page's side of drawing (web/canvas.js): the canvas element, the pictures the browser
// decodes, and texts in the game's font.

struct CanvasSize {
    int width = 0;
    int height = 0;
    // Canvas pixels to a CSS pixel: above 1 on a high-density screen.
    float pixelsPerCssPixel = 1;
    float cssWidth = 0;
    float cssHeight = 0;
};

// Sizes the canvas to the element's size on the page at the screen's density, so it stays
// sharp; a change of size clears what it shows.
CanvasSize FitCanvas(const std::string& selector);
// A text's size in pixels, laid out in the game's font as the window lays it out: lines
// broken at line breaks and, with a wrap width, between words.
struct TextSize {
    int width = 0;
    int height = 0;
};
TextSize MeasureText(const std::string& text, int pixelSize, int wrapPixels,
                     engine::TextAlignment alignment);
void DrawFrame(const CanvasFrame& frame);
// True once after the canvas was cleared, or a picture or the font arrived: what it shows
// then needs drawing again, whatever the scene's digest says.
bool TakeCanvasStale();

}  // namespace platform
