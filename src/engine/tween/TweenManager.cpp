#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Tweener<float>> TweenManager::To(std::function<float()> getter,
                                                 std::function<void(float)> setter, float end,
                                                 float duration) {
    auto t = std::make_shared<Tweener<float>>(std::move(getter), std::move(setter), end, duration);
    Add(t);
    return t;
}

std::shared_ptr<Tweener<Color>> TweenManager::ToColor(std::function<Color()> getter,
                                                      std::function<void(Color)> setter, Color end,
                                                      float duration) {
    auto t = std::make_shared<Tweener<Color>>(std::move(getter), std::move(setter), end, duration);
    Add(t);
    return t;
}

std::shared_ptr<Tweener<Vec3>> TweenManager::ToVector(std::function<Vec3()> getter,
                                                      std::function<void(Vec3)> setter, Vec3 end,
                                                      float duration) {
    auto t = std::make_shared<Tweener<Vec3>>(std::move(getter), std::move(setter), end, duration);
    Add(t);
    return t;
}

std::shared_ptr<Sequence> TweenManager::NewSequence() {
    auto s = std::make_shared<Sequence>();
    Add(s);
    return s;
}

void TweenManager::Add(const TweenHandle& tween) {
    if (tween) active_.push_back(tween);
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
    }
    active_.clear();
    return killed;
}

std::vector<TweenHandle> TweenManager::TweensOf(const Object* target) const {
    std::vector<TweenHandle> out;
    for (const auto& t : active_) {
        if (t->IsActive() && !t->nested_ && t->BoundTo(target)) out.push_back(t);
    }
    return out;
}

bool TweenManager::HasFinitePlaying() const {
    return std::any_of(active_.begin(), active_.end(), [](const TweenHandle& t) {
        return !t->nested_ && t->IsPlaying() && !t->IsInfinite() && !t->TargetGone();
    });
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    // Tweens made during this update start on the next one.
    const std::vector<TweenHandle> running = active_;
    for (const auto& t : running) {
        if (t->nested_ || !t->IsActive()) continue;
        if (t->TargetGone()) {
            t->killed_ = true;  // quietly: no callbacks
            continue;
        }
        if (!t->playing_) continue;
        t->Advance(t->unscaled() ? unscaledDt : scaledDt, true);
    }
    std::erase_if(active_, [](const TweenHandle& t) { return t->nested_ || !t->IsActive(); });
}

}  // namespace engine
