#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

// The value a To tween moves: the T asked for, else what the getter returns.
template <class T, class Getter>
using TweenValue =
    std::conditional_t<std::is_void_v<T>, std::decay_t<std::invoke_result_t<Getter&>>, T>;

// Runs the tweens it has made (those not handed to a sequence), once a frame.
class TweenManager {
  public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A tween of any kind, made playing: it runs from the next update on.
    template <class T, class... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        auto tween = std::make_shared<T>(std::forward<Args>(args)...);
        tween->manager_ = this;
        tween->Play();
        return tween;
    }

    // Moves any value Lerp can mix (float, Color, Vec3) from what getter reads to end.
    template <class T = void, class Getter>
    std::shared_ptr<Tweener<TweenValue<T, Getter>>> To(
        Getter getter, std::function<void(TweenValue<T, Getter>)> setter, TweenValue<T, Getter> end,
        float duration) {
        using V = TweenValue<T, Getter>;
        return Make<Tweener<V>>(std::function<V()>(std::move(getter)), std::move(setter), end,
                                duration);
    }
    std::shared_ptr<Sequence> NewSequence() { return Make<Sequence>(); }

    // Returns how many were killed.
    int KillTarget(const Object* target, bool complete = false);
    int KillAll();
    std::vector<TweenHandle> TweensOf(const Object* target) const;

    // Finite tweens still running (endless loops never settle).
    bool HasFinitePlaying() const;
    size_t activeCount() const { return active_.size(); }

    void Update(float scaledDt, float unscaledDt);

  private:
    friend class Tween;
    friend class Sequence;

    void Run(TweenHandle tween);
    void Release(Tween& tween);

    std::vector<TweenHandle> active_;
};

}  // namespace engine
