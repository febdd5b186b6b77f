#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// Moves its object by offset and back, for ever, on game time, while enabled. Enabling starts
// the motion, so set the fields first (on an inactive object).
class PingPongMover : public engine::Component {
  public:
    engine::Ease ease = engine::Ease::Linear;
    engine::Vec3 offset = {0, 0, 0};
    // The local position when it was enabled; disabling puts the object back there.
    engine::Vec3 startLocation;
    float duration = 1;
    engine::TweenHandle tween;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};
