#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Owns the running tweens and advances them once a frame.
class TweenManager {
  public:
    std::shared_ptr<Tweener<float>> To(std::function<float()> getter,
                                       std::function<void(float)> setter, float end,
                                       float duration);
    std::shared_ptr<Tweener<Color>> ToColor(std::function<Color()> getter,
                                            std::function<void(Color)> setter, Color end,
                                            float duration);
    std::shared_ptr<Tweener<Vec3>> ToVector(std::function<Vec3()> getter,
                                            std::function<void(Vec3)> setter, Vec3 end,
                                            float duration);
    std::shared_ptr<Sequence> NewSequence();
    // Takes a tween made elsewhere (shakes, punches) into the running set.
    void Add(const TweenHandle& tween);

    // Returns how many were killed.
    int KillTarget(const Object* target, bool complete = false);
    int KillAll();
    std::vector<TweenHandle> TweensOf(const Object* target) const;

    // Finite tweens still running (endless loops never settle).
    bool HasFinitePlaying() const;
    size_t activeCount() const { return active_.size(); }

    void Update(float scaledDt, float unscaledDt);

  private:
    std::vector<TweenHandle> active_;
};

}  // namespace engine
