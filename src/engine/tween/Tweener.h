#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// Moves one value from its start (read when the tween first runs) to an end value.
template <class T>
class Tweener : public Tween {
  public:
    Tweener(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), duration_(duration) {}

    // Start from this value instead of the current one.
    Tweener& From(T start) {
        start_ = start;
        hasFrom_ = true;
        return *this;
    }

  protected:
    float CycleDuration() const override { return duration_; }
    void Startup() override {
        if (!hasFrom_) start_ = getter_();
    }
    void Render(float time, float, bool) override {
        const float t = duration_ > 0 ? time / duration_ : 1.0f;
        setter_(Lerp(start_, end_, Evaluate(ease_, t)));
    }

  private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    float duration_;
    bool hasFrom_ = false;
};

}  // namespace engine
