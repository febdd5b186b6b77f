#pragma once

#include <functional>
#include <memory>

#include "engine/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

// One animation over time, made through TweenManager or the shortcuts and played from the
// next update on. Start values are read when the tween first runs. A tweener's default ease
// is OutQuad, a sequence's Linear.
class Tween {
  public:
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease);
    // loops: -1 for ever. A yoyo loop plays forward, then backward.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on unscaled (real) time, untouched by the time scale.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetAutoKill(bool autoKill);
    // Bound to an object: dies quietly once the object is destroyed, and by KillTarget.
    Tween& SetTarget(const Object* target);
    Tween& OnUpdate(std::function<void()> action);
    Tween& OnComplete(std::function<void()> action);

    void Play();
    void Pause();
    // Stops it for good; with complete, it first jumps to the end and runs on-complete.
    void Kill(bool complete = false);
    // Jumps to a time (loops included), running no callback on the way, only on-complete
    // when the jump reaches the end. Plays on from there only when asked.
    void Goto(float time, bool andPlay = false);
    // Jumps to the end and runs on-complete; does nothing for an endless loop.
    void Complete();

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsInfinite() const { return loops_ < 0; }
    bool unscaled() const { return unscaled_; }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    bool BoundTo(const Object* object) const { return hasTarget_ && target_ == object; }
    bool TargetGone() const { return hasTarget_ && targetLife_.expired(); }

  protected:
    friend class TweenManager;
    friend class Sequence;

    virtual float CycleDuration() const = 0;
    // Reads start values; runs once, before anything is shown.
    virtual void Startup() {}
    // Shows the state `time` seconds into one cycle played forward. Callbacks placed in
    // (from, time] run when runCallbacks is set.
    virtual void Render(float time, float from, bool runCallbacks) = 0;

    // Advances by dt; returns true when this call finished it.
    bool Advance(float dt, bool runCallbacks);
    // Shows the total time t; fires callbacks between the last shown time and t.
    void Seek(float t, bool runCallbacks);
    void Finish();
    void EnsureStarted();

    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool playing_ = true;
    bool killed_ = false;
    bool complete_ = false;
    bool started_ = false;
    bool nested_ = false;
    float elapsed_ = 0;
    // Cycle time last shown; below zero before the first showing.
    float shownCycleTime_ = -1;
    int shownCycle_ = 0;
    const Object* target_ = nullptr;
    std::weak_ptr<const void> targetLife_;
    bool hasTarget_ = false;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

using TweenHandle = std::shared_ptr<Tween>;

}  // namespace engine
