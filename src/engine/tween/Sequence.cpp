/*
 * Lays tweens, callbacks and gaps along one time line and shows it at whatever time is asked. Each
 * added item starts at the duration_ reached so far, so call order is play order. Tween::Seek
 * calls Render, which fires the callbacks just passed and seeks each child to its own local time.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace engine {

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (!tween) return *this;
    // From now on it runs only in its slot here, never on its own as well.
    if (tween->runBy_ == RunBy::Manager) tween->manager_->Release(*tween);
    tween->runBy_ = RunBy::Sequence;
    tween->playing_ = true;
    items_.push_back({duration_, tween, nullptr});
    // The length is read once, here: loops set on the child later do not shift the slots after it.
    duration_ += tween->Duration(true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    items_.push_back({duration_, nullptr, std::move(action)});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    duration_ += std::max(0.0f, seconds);
    return *this;
}

void Sequence::Render(float time, float from, bool runCallbacks) {
    auto warp = [&](float x) {
        // Seek passes -1 for a fresh cycle. Warping would turn that into 0, and a callback at 0
        // would then count as already passed.
        if (duration_ <= 0 || x < 0) return x;
        return Evaluate(ease_, x / duration_) * duration_;
    };
    const float t = warp(time);
    from = warp(from);
    for (size_t i = 0; i < items_.size(); ++i) {
        if (killed_) return;  // a callback killed the sequence
        const Item& item = items_[i];
        if (!item.tween) {
            if (runCallbacks && item.action && from < item.at && item.at <= t) item.action();
            continue;
        }
        Tween& child = *item.tween;
        if (child.killed_ || child.TargetGone() || t < item.at) continue;
        // A child that is over is held at its end on later renders, so of two tweens on one
        // property the later item wins.
        const float local = std::min(t - item.at, child.Duration(true));
        const bool wasComplete = child.complete_;
        child.Seek(local, runCallbacks);
        if (local >= child.Duration(true)) {
            child.complete_ = true;
            if (!wasComplete && runCallbacks && child.onComplete_) child.onComplete_();
        } else {
            child.complete_ = false;
        }
    }
}

}  // namespace engine
