#include "screens/TipFit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/ui/UiCanvas.h"

namespace {

// Wider and taller than the game's font runs on average, so the estimate errs on the side
// of room to spare.
constexpr float kCharWidth = 0.6f;
constexpr float kLineHeight = 1.2f;
constexpr float kStep = 0.05f;

float LinesOf(const std::string& text, float fontSize, float wrap) {
    float lines = 0;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        const float width = static_cast<float>(paragraph.size()) * kCharWidth * fontSize;
        // A word that does not fit moves whole to the next line: half a line lost on average.
        lines += std::max(1.0f, std::ceil(width / wrap + (width > wrap ? 0.5f : 0)));
    }
    return lines;
}

}  // namespace

float TipFit::HeightFor(const std::string& text, float fontSize, float width, float padding,
                        float scale) {
    const float wrap = width / scale - 2 * padding;
    if (wrap <= 0) return INFINITY;
    return (LinesOf(text, fontSize, wrap) * kLineHeight * fontSize + 2 * padding) * scale;
}

float TipFit::ScaleFor(const std::string& text, float fontSize, engine::Vec2 room, float padding,
                       float largest) {
    for (float scale = largest; scale > engine::UiCanvas::MIN_SCALE; scale -= kStep) {
        if (HeightFor(text, fontSize, room.x, padding, scale) <= room.y) return scale;
    }
    return engine::UiCanvas::MIN_SCALE;
}

void TipFit::Update() {
    if (text && text->text != fitted_) Fit();
}

void TipFit::Fit() {
    if (!text || !panel) return;
    fitted_ = text->text;
    const float most = std::max(room.y, tallest);
    const float scale = ScaleFor(fitted_, text->fontSize, {room.x, most}, padding, canvasScale);
    const float needed = HeightFor(fitted_, text->fontSize, room.x, padding, scale);
    const float inCanvas = scale / canvasScale;
    transform().localScale = {inCanvas, inCanvas, 1};
    panel->size = engine::Vec2{room.x, std::clamp(needed, room.y, most)} * (1 / scale);
    text->wrapWidth = room.x / scale - 2 * padding;
}
