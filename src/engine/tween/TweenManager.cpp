#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

TweenManager::~TweenManager() {
    // What the game still holds must not reach back into a manager that is gone.
    KillAll();
}

void TweenManager::Run(TweenHandle tween) {
    tween->runBy_ = Tween::RunBy::Manager;
    active_.push_back(std::move(tween));
}

void TweenManager::Release(Tween& tween) {
    tween.runBy_ = Tween::RunBy::Nobody;
    std::erase_if(active_, [&](const TweenHandle& t) { return t.get() == &tween; });
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    int killed = 0;
    for (const auto& t : std::vector<TweenHandle>(active_)) {
        if (t->IsActive() && t->BoundTo(target)) {
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillAll() {
    int killed = 0;
    for (const auto& t : active_) {
        if (t->IsActive()) {
            t->Kill(false);
            ++killed;
        }
        t->runBy_ = Tween::RunBy::Nobody;
    }
    active_.clear();
    return killed;
}

std::vector<TweenHandle> TweenManager::TweensOf(const Object* target) const {
    std::vector<TweenHandle> out;
    for (const auto& t : active_) {
        if (t->IsActive() && t->BoundTo(target)) out.push_back(t);
    }
    return out;
}

bool TweenManager::HasFinitePlaying() const {
    return std::any_of(active_.begin(), active_.end(), [](const TweenHandle& t) {
        return t->IsPlaying() && !t->IsInfinite() && !t->TargetGone();
    });
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    // Tweens made during this update start on the next one.
    const std::vector<TweenHandle> running = active_;
    for (const auto& t : running) {
        // Appended to a sequence by an earlier tween's callback: the sequence runs it now.
        if (t->runBy_ != Tween::RunBy::Manager || !t->IsActive()) continue;
        if (t->TargetGone()) {
            t->killed_ = true;  // quietly: no callbacks
            continue;
        }
        if (!t->playing_) continue;
        t->Advance(t->unscaled() ? unscaledDt : scaledDt, true);
    }
    std::erase_if(active_, [](const TweenHandle& t) {
        if (t->IsActive()) return false;
        t->runBy_ = Tween::RunBy::Nobody;
        return true;
    });
}

}  // namespace engine
