/*
 * Fades an object's sprites through one linear tween that changes only their alpha. Starting
 * alphas are recorded first, so a half-transparent sprite fades in proportion.
 */
#include "support/FadeInPlace.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

engine::TweenHandle FadeInPlace(engine::GameObject& object, float fadeTime, float totalTime,
                                std::function<void()> done) {
    struct Faded {
        engine::Ref<engine::SpriteRenderer> renderer;
        float alpha;
    };
    std::vector<Faded> sprites;
    for (auto* r : object.GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprites.push_back({r, r->color.a});
    // The part of the tween spent fading: 0.5 of 2 seconds gives 0.25, so half the alpha is left
    // at t = 0.125 and none from 0.25 on. The lower bound keeps the division by share valid when
    // fadeTime is 0.
    const float share = totalTime > 0 ? std::clamp(fadeTime / totalTime, 0.01f, 1.0f) : 1.0f;
    auto tween = engine::Engine::Current().tweens.To(
        [] { return 0.0f; },
        [sprites = std::move(sprites), share](float t) {
            const float left = std::clamp(1 - t / share, 0.0f, 1.0f);
            for (const Faded& f : sprites) {
                if (f.renderer) f.renderer->color.a = f.alpha * left;
            }
        },
        1.0f, totalTime);
    tween->SetEase(engine::Ease::Linear).SetTarget(&object.transform());
    if (done) tween->OnComplete(std::move(done));
    return tween;
}
