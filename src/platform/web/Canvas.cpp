/*
 * Carries drawing calls from the program to the TorvaneCanvas object on the page. Each EM_JS
 * function is a thin bridge: text goes over as a pointer that the script decodes during the call,
 * and sizes come back through program memory the caller provides. DrawFrame replays a prepared
 * frame between one begin and one end, in list order, so whoever fills the list decides what lies
 * on top.
 */
#include "platform/web/Canvas.h"

#include <emscripten/emscripten.h>

namespace platform {

namespace {

// clang-format off
EM_JS(void, JsFitCanvas, (const char* selector, int* out, float* scale), {
    const size = TorvaneCanvas.fit(UTF8ToString(selector));
    HEAP32[out >> 2] = size.width;
    HEAP32[(out >> 2) + 1] = size.height;
    HEAPF32[scale >> 2] = size.ratio;
    HEAPF32[(scale >> 2) + 1] = size.cssWidth;
    HEAPF32[(scale >> 2) + 2] = size.cssHeight;
});

// `out` must have room for two ints. HEAP32 counts in 4-byte elements, hence the shift: byte
// address 1000 is element 250, and the height goes into element 251.
EM_JS(void, JsMeasureText, (const char* text, int pixelSize, int wrap, int align, int* out), {
    const size = TorvaneCanvas.measure(UTF8ToString(text), pixelSize, wrap, align);
    HEAP32[out >> 2] = size.width;
    HEAP32[(out >> 2) + 1] = size.height;
});

EM_JS(void, JsBeginFrame, (int width, int height, float r, float g, float b, float cx, float cy,
                           float cw, float ch), {
    TorvaneCanvas.begin(width, height, r, g, b, cx, cy, cw, ch);
});

EM_JS(void, JsFill, (float x, float y, float w, float h, double angle, float r, float g, float b,
                     float a), {
    TorvaneCanvas.fill(x, y, w, h, angle, r, g, b, a);
});

EM_JS(void, JsPicture, (const char* path, float ringFrom, float ringTo, float x, float y, float w,
                        float h, double angle, int flipX, int flipY, float r, float g, float b,
                        float a), {
    TorvaneCanvas.picture(UTF8ToString(path), ringFrom, ringTo, x, y, w, h, angle, flipX, flipY,
                          r, g, b, a);
});

// px and py are the turning point measured from the rectangle's top left corner, not canvas
// coordinates.
EM_JS(void, JsText, (const char* text, int pixelSize, int wrap, int align, float x, float y,
                     float w, float h, double angle, float px, float py, float r, float g, float b,
                     float a), {
    TorvaneCanvas.text(UTF8ToString(text), pixelSize, wrap, align, x, y, w, h, angle, px, py,
                       r, g, b, a);
});

EM_JS(void, JsEndFrame, (), { TorvaneCanvas.end(); });

EM_JS(int, JsTakeStale, (), { return TorvaneCanvas.takeStale() ? 1 : 0; });
// clang-format on

}  // namespace

// The braces fill CanvasSize by position, so the order of its members must match: two pixel sizes,
// then the ratio and the two CSS sizes.
CanvasSize FitCanvas(const std::string& selector) {
    int pixels[2] = {0, 0};
    float css[3] = {1, 0, 0};
    JsFitCanvas(selector.c_str(), pixels, css);
    return {pixels[0], pixels[1], css[0], css[1], css[2]};
}

// The alignment crosses as the enumerator's number, so reordering the enum changes what the page
// receives, here and in DrawFrame.
TextSize MeasureText(const std::string& text, int pixelSize, int wrapPixels,
                     engine::TextAlignment alignment) {
    int size[2] = {0, 0};
    JsMeasureText(text.c_str(), pixelSize, wrapPixels, static_cast<int>(alignment), size);
    return {size[0], size[1]};
}

void DrawFrame(const CanvasFrame& frame) {
    const engine::Color& bg = frame.background;
    JsBeginFrame(frame.width, frame.height, bg.r, bg.g, bg.b, frame.clip.x, frame.clip.y,
                 frame.clip.w, frame.clip.h);
    for (const CanvasCommand& c : frame.commands) {
        const PixelRect& r = c.rect;
        const engine::Color& k = c.color;
        // There is no default case: a new Kind needs its own branch, or its commands are passed
        // over.
        switch (c.kind) {
            case CanvasCommand::Kind::Fill:
                JsFill(r.x, r.y, r.w, r.h, c.angle, k.r, k.g, k.b, k.a);
                break;
            case CanvasCommand::Kind::Picture:
                JsPicture(c.source.c_str(), c.ringFrom, c.ringTo, r.x, r.y, r.w, r.h, c.angle,
                          c.flipX, c.flipY, k.r, k.g, k.b, k.a);
                break;
            case CanvasCommand::Kind::Text: {
                // Without a pivot of its own a text turns about its centre: a 200x40 rectangle
                // gives 100, 20.
                const float px = c.pivoted ? c.pivotX : r.w / 2;
                const float py = c.pivoted ? c.pivotY : r.h / 2;
                JsText(c.source.c_str(), c.pixelSize, c.wrapPixels, static_cast<int>(c.alignment),
                       r.x, r.y, r.w, r.h, c.angle, px, py, k.r, k.g, k.b, k.a);
                break;
            }
        }
    }
    JsEndFrame();
}

bool TakeCanvasStale() {
    return JsTakeStale() != 0;
}

}  // namespace platform
