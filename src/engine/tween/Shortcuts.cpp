/*
 * Makes tweens for properties of transforms, sprites and texts, and adds two kinds of its own, a
 * shake and a punch. The plain ones give the manager a getter and a setter that hold the object by
 * reference; a reference keeps nothing alive, so each tween also names the object as its target.
 * The shake and the punch read their origin in Startup and set the property in Render from that
 * origin, so errors do not build up from frame to frame.
 */
#include "engine/tween/Shortcuts.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

TweenManager& Manager() {
    return Engine::Current().tweens;
}

// The engine's own small generator for shakes, kept apart from the game's so a shake never
// changes what a seeded game draws.
struct ShakeRandom {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;

    // One xorshift step. The top 24 bits are as many as a float holds exactly, so the result runs
    // from 0 up to, but never reaching, 1.
    float Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<float>(state >> 40) / static_cast<float>(1ull << 24);
    }
};

// A single instance for the whole process, so the state saved and restored is the one the shakes
// draw from.
ShakeRandom& shakeRandom() {
    static ShakeRandom r;
    return r;
}

}  // namespace

std::uint64_t ShakeRandomState() {
    return shakeRandom().state;
}

void SetShakeRandomState(std::uint64_t state) {
    // Zero would stay zero for ever.
    shakeRandom().state = state ? state : 1;
}

namespace {

// Runs in straight lines through a list of offsets around the origin. The last offset is zero,
// which brings it back to rest.
class ShakeTween : public Tween {
  public:
    ShakeTween(Transform& t, float duration, float strength, int vibrato, float randomness,
               bool snapping, bool fadeOut)
        : transform_(t), duration_(duration), snapping_(snapping) {
        ease_ = Ease::Linear;
        // At least two steps, one out and one back. A vibrato of 10 over 0.5 s gives 5: four
        // random offsets and the closing zero.
        const int steps = std::max(2, static_cast<int>(std::round(vibrato * duration)));
        float angle = shakeRandom().Next() * 360;
        for (int i = 0; i < steps - 1; ++i) {
            // Strength drops step by step: with 5 steps the four offsets have 1, 0.8, 0.6 and 0.4
            // of it.
            const float fade = fadeOut ? 1 - static_cast<float>(i) / steps : 1;
            const float r = angle * kPi / 180;
            offsets_.push_back({std::cos(r) * strength * fade, std::sin(r) * strength * fade, 0});
            // Turns to about the opposite side each time: a randomness of 90 gives a turn of 90 to
            // 270 degrees, and 0 a shake along one line.
            angle += 180 + (shakeRandom().Next() * 2 - 1) * randomness;
        }
        offsets_.push_back({});
    }

  protected:
    float CycleDuration() const override { return duration_; }
    // Read at the first seek and not when the tween is made, so a shake waiting in a sequence
    // starts from where the object is by then.
    void Startup() override { origin_ = transform_.localPosition; }
    void Render(float time, float, bool) override {
        const float step = duration_ / static_cast<float>(offsets_.size());
        // Time counted in steps: the whole part picks the segment and the rest the place in it.
        // With 5 steps over 0.5 s, time 0.25 gives 2.5, halfway from offsets_[1] to offsets_[2].
        // With no duration it lands at the end of the last segment.
        const float pos = step > 0 ? time / step : offsets_.size();
        const size_t i = std::min(static_cast<size_t>(pos), offsets_.size() - 1);
        const Vec3 a = i == 0 ? Vec3{} : offsets_[i - 1];
        const Vec3 b = offsets_[i];
        const float f = std::min(1.0f, pos - static_cast<float>(i));
        Vec3 p = origin_ + Lerp(a, b, time >= duration_ ? 1.0f : f);
        if (time >= duration_) p = origin_;
        if (snapping_) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
        transform_.localPosition = p;
    }

  private:
    Transform& transform_;
    float duration_;
    bool snapping_;
    Vec3 origin_;
    std::vector<Vec3> offsets_;
};

class PunchScaleTween : public Tween {
  public:
    PunchScaleTween(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity)
        : transform_(t),
          punch_(punch),
          duration_(duration),
          vibrato_(std::max(1, vibrato)),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
        ease_ = Ease::Linear;
    }

  protected:
    float CycleDuration() const override { return duration_; }
    void Startup() override { origin_ = transform_.localScale; }
    void Render(float time, float, bool) override {
        const float t = duration_ > 0 ? std::min(1.0f, time / duration_) : 1;
        // vibrato_ counts half waves over the whole duration, not per second as in the shake: 10
        // gives five swings outward and five back, shrinking to nothing as t nears 1.
        float wave = std::sin(t * kPi * static_cast<float>(vibrato_)) * (1 - t);
        // The negative half waves are the swings past the origin; at elasticity_ 0 the scale rests
        // at the origin during them.
        if (wave < 0) wave *= elasticity_;
        transform_.localScale = t >= 1 ? origin_ : origin_ + punch_ * wave;
    }

  private:
    Transform& transform_;
    Vec3 punch_;
    float duration_;
    int vibrato_;
    float elasticity_;
    Vec3 origin_;
};

}  // namespace

// Goes through the accessors, while DOLocalMove reads and writes the field itself. The lambdas
// refer to the transform, so it has to be alive whenever the tween reads or writes it.
std::shared_ptr<Tweener<Vec3>> DOMove(Transform& t, Vec3 world, float duration) {
    auto tween = Manager().To([&t] { return t.position(); }, [&t](Vec3 v) { t.SetPosition(v); },
                              world, duration);
    tween->SetTarget(&t);
    return tween;
}

std::shared_ptr<Tweener<Vec3>> DOLocalMove(Transform& t, Vec3 local, float duration) {
    auto tween = Manager().To([&t] { return t.localPosition; },
                              [&t](Vec3 v) { t.localPosition = v; }, local, duration);
    tween->SetTarget(&t);
    return tween;
}

std::shared_ptr<Tweener<Vec3>> DOScale(Transform& t, Vec3 scale, float duration) {
    auto tween = Manager().To([&t] { return t.localScale; }, [&t](Vec3 v) { t.localScale = v; },
                              scale, duration);
    tween->SetTarget(&t);
    return tween;
}

std::shared_ptr<Tweener<Color>> DOColor(SpriteRenderer& r, Color color, float duration) {
    auto tween =
        Manager().To([&r] { return r.color; }, [&r](Color c) { r.color = c; }, color, duration);
    tween->SetTarget(&r);
    return tween;
}

std::shared_ptr<Tweener<Color>> DOColor(TextMesh& text, Color color, float duration) {
    auto tween = Manager().To([&text] { return text.color; }, [&text](Color c) { text.color = c; },
                              color, duration);
    tween->SetTarget(&text);
    return tween;
}

std::shared_ptr<Tween> DOShakePosition(Transform& t, float duration, float strength, int vibrato,
                                       float randomness, bool snapping, bool fadeOut) {
    // The offsets are drawn as the tween is made, so this call moves the shared generator on even
    // if the shake never plays.
    auto tween =
        Manager().Make<ShakeTween>(t, duration, strength, vibrato, randomness, snapping, fadeOut);
    tween->SetTarget(&t);
    return tween;
}

// Draws nothing from the shake generator: the same arguments and starting scale give the same
// motion.
std::shared_ptr<Tween> DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato,
                                    float elasticity) {
    auto tween = Manager().Make<PunchScaleTween>(t, punch, duration, vibrato, elasticity);
    tween->SetTarget(&t);
    return tween;
}

}  // namespace engine
