#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens, callbacks and pauses one after another. An appended tween belongs to the sequence:
// the sequence alone runs it, in its slot.
class Sequence : public Tween {
  public:
    Sequence() { ease_ = Ease::Linear; }

    Sequence& Append(const TweenHandle& tween);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& AppendInterval(float seconds);

  protected:
    float CycleDuration() const override { return duration_; }
    void Render(float time, float from, bool runCallbacks) override;

  private:
    struct Item {
        float at;
        TweenHandle tween;  // none for a callback
        std::function<void()> action;
    };
    std::vector<Item> items_;
    float duration_ = 0;
};

}  // namespace engine
