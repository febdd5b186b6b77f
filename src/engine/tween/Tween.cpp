/*
 * Keeps a tween's clock and turns elapsed time into a loop number and a time within one cycle,
 * which the subclass shows in Render. Advance is the step by step path and Goto the jump; both go
 * through Seek, which starts the tween on first use and sets elapsed_. Callbacks may kill or
 * complete the tween while it runs, so Advance checks the flags again after Seek. Killing only
 * sets killed_; nothing is removed here.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count means endless and is stored as -1; 0 becomes one run.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    target_ = target;
    hasTarget_ = target != nullptr;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    onUpdate_ = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    onComplete_ = std::move(action);
    return *this;
}

void Tween::Play() {
    if (killed_) return;
    playing_ = true;
    // A tween in a sequence is left to its slot. shared_from_this needs the tween to be owned by a
    // shared_ptr already.
    if (runBy_ == RunBy::Nobody && manager_) manager_->Run(shared_from_this());
}

void Tween::Pause() {
    playing_ = false;
}

float Tween::Duration(bool includeLoops) const {
    const float cycle = CycleDuration();
    if (!includeLoops) return cycle;
    // With infinity, the clamp in Seek and the end test in Advance need no special case for
    // endless loops.
    return loops_ < 0 ? INFINITY : cycle * static_cast<float>(loops_);
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return elapsed_;
    const float cycle = CycleDuration();
    return cycle > 0 ? std::fmod(elapsed_, cycle) : 0;
}

void Tween::EnsureStarted() {
    if (started_) return;
    started_ = true;
    Startup();
}

void Tween::Seek(float t, bool runCallbacks) {
    EnsureStarted();
    const float cycle = CycleDuration();
    const float total = Duration(true);
    t = std::clamp(t, 0.0f, total);
    elapsed_ = t;
    int cycleIndex = 0;
    float cycleTime = 0;
    if (cycle > 0) {
        // With 2 s cycles and 3 loops, t = 5 is cycle 2 at 1 s; t = 6 comes out as cycle 3 at 0
        // and is turned into cycle 2 at 2 s.
        cycleIndex = static_cast<int>(std::floor(t / cycle));
        cycleTime = t - static_cast<float>(cycleIndex) * cycle;
        // The very end of a cycle belongs to it, not to the start of the next.
        if (cycleIndex > 0 && cycleTime == 0 && t >= total) {
            --cycleIndex;
            cycleTime = cycle;
        }
    } else {
        cycleTime = 0;
    }
    // Callbacks left in earlier cycles run before the new cycle starts.
    while (shownCycle_ < cycleIndex) {
        Render(cycle, shownCycleTime_, runCallbacks);
        ++shownCycle_;
        // Before the start of the next cycle, so that a callback at its time 0 still counts as
        // ahead.
        shownCycleTime_ = -1;
    }
    // Odd Yoyo cycles run in reverse: 0.5 s into a 2 s one shows 1.5. Render's callbacks stay
    // silent there.
    const bool backwards = loopType_ == LoopType::Yoyo && cycleIndex % 2 == 1;
    const float shown = backwards ? cycle - cycleTime : cycleTime;
    Render(shown, backwards ? shown : shownCycleTime_, runCallbacks && !backwards);
    shownCycle_ = cycleIndex;
    shownCycleTime_ = cycleTime;
    if (runCallbacks && onUpdate_) onUpdate_();
}

void Tween::Finish() {
    // Set before the callback, so a Complete() made inside it returns at once and does not run it
    // again.
    complete_ = true;
    playing_ = false;
    if (onComplete_) onComplete_();
    if (autoKill_) killed_ = true;
}

// True only for the step that reaches the end by itself, not when a callback ended the tween.
bool Tween::Advance(float dt, bool runCallbacks) {
    if (killed_ || complete_) return false;
    const float total = Duration(true);
    Seek(elapsed_ + dt, runCallbacks);
    if (killed_ || complete_) return false;  // a callback ended it
    if (elapsed_ >= total) {
        Finish();
        return true;
    }
    return false;
}

void Tween::Goto(float time, bool andPlay) {
    if (killed_) return;
    const float total = Duration(true);
    complete_ = false;
    // What lies behind the new time counts as passed, so no callback fires for it later.
    Seek(time, false);
    if (andPlay) {
        Play();
    } else {
        playing_ = false;
    }
    // The seek was silent, but landing on the end still runs onComplete_; Complete relies on this.
    if (std::isfinite(total) && time >= total) Finish();
}

void Tween::Complete() {
    if (killed_ || complete_ || IsInfinite()) return;
    Goto(Duration(true), false);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    // Has to come before killed_ is set, as Complete and Goto do nothing on a killed tween.
    if (complete) Complete();
    killed_ = true;
}

}  // namespace engine
