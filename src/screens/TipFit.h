#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

// Sizes the prisoner's tip to the room it has on the match screen. Its panel keeps at least
// its own size and grows taller for a long text, as far as the room goes; its text is as large
// as the UI scale asks while, by a generous estimate of its lines, it still fits, smaller
// only for a text too long for the room, and never below the smallest UI scale. Set again
// whenever the text changes.
class TipFit : public engine::Component {
  public:
    engine::Ref<engine::TextMesh> text;
    engine::Ref<engine::SpriteRenderer> panel;
    // The panel's own size and the tallest it may grow about its centre, in world units, and
    // the scale of the canvas the tip lies in.
    engine::Vec2 room;
    float tallest = 0;
    float canvasScale = 1;
    float padding = 10;

    void Start() override { Fit(); }
    void Update() override;
    void Fit();

    // The height `text` of `fontSize` needs in a panel `width` wide, drawn at `scale`, and the
    // largest scale up to `largest` at which it fits a panel of `room`.
    static float HeightFor(const std::string& text, float fontSize, float width, float padding,
                           float scale);
    static float ScaleFor(const std::string& text, float fontSize, engine::Vec2 room, float padding,
                          float largest);

  private:
    std::string fitted_;
};
