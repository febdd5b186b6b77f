#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"

// What both faders share: while enabled, a target's colour goes to endColor and back for ever;
// disabling puts back the colour it had when enabled. Enabling starts the fade, so set the
// fields first (on an inactive object).
class ColorPingPong : public engine::Component {
  public:
    // The target's colour when it was enabled.
    engine::Color startColor;
    engine::Color endColor;
    float duration = 1;
    engine::TweenHandle tween;

  protected:
    template <class Colored>
    void Begin(Colored* target) {
        if (!target) return;
        startColor = target->color;
        auto fade = engine::DOColor(*target, endColor, duration);
        fade->From(startColor);
        fade->SetAutoKill(false).SetLoops(-1, engine::LoopType::Yoyo);
        tween = fade;
    }
    template <class Colored>
    void End(Colored* target) {
        if (tween) tween->Kill();
        tween.reset();
        if (target) target->color = startColor;
    }
};
