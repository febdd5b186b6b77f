#pragma once

#include <functional>
#include <memory>

#include "engine/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;

enum class LoopType { Restart, Yoyo };

// One animation over time. Start values are read when the tween first runs. A tweener's
// default ease is OutQuad, a sequence's Linear.
//
// Who runs it is plain: a tween made by TweenManager (or a shortcut) is played at once and so
// runs in that manager's set from the next update on; appended to a sequence, it leaves that
// set and runs only in its slot of the sequence.
class Tween : public std::enable_shared_from_this<Tween> {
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

    // Resumes it; a tween that no manager runs yet joins the set of the one that made it.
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
    bool BoundTo(const Object* object) const { return object && target_ == object; }
    bool TargetGone() const { return hasTarget_ && !target_; }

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
    float elapsed_ = 0;
    // Cycle time last shown; below zero before the first showing.
    float shownCycleTime_ = -1;
    int shownCycle_ = 0;
    Ref<const Object> target_;
    // A target reads as empty once destroyed; this tells that apart from never having one.
    bool hasTarget_ = false;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;

  private:
    enum class RunBy { Nobody, Manager, Sequence };
    // The manager that made it, reached only while the tween lives outside any sequence. A
    // manager kills all it runs when it goes, so a tween never reaches one that is gone.
    TweenManager* manager_ = nullptr;
    RunBy runBy_ = RunBy::Nobody;
};

using TweenHandle = std::shared_ptr<Tween>;

}  // namespace engine
