#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

// A short notice over the board, such as whose turn begins: it fades in, stays a moment and
// fades out on real time, takes no input and waits for nothing, and steps aside for a popup.
class TurnBanner : public engine::Component {
  public:
    static constexpr float SHOW_TIME = 0.9f;
    static constexpr float FADE_TIME = 0.15f;

    // An idle banner centred at `position`, `width` wide; it rests inactive until shown.
    static TurnBanner* Create(engine::Engine& e, engine::Vec3 position, float width);

    void Show(const std::string& text, engine::Color band);
    void Hide();
    bool shown() const;
    std::string text() const;

    void Update() override;

  private:
    void SetAlpha(float alpha);

    engine::Ref<engine::SpriteRenderer> band_;
    engine::Ref<engine::TextMesh> label_;
    engine::Color bandColor_;
    float age_ = 0;
};
