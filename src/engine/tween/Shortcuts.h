#pragma once

#include <cstdint>
#include <memory>

#include "engine/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Transform;
class SpriteRenderer;
class TextMesh;
class Tween;

// Tweens of common properties, bound to their object, made by the engine's manager and so
// playing from its next update.
std::shared_ptr<Tweener<Vec3>> DOMove(Transform& t, Vec3 world, float duration);
std::shared_ptr<Tweener<Vec3>> DOLocalMove(Transform& t, Vec3 local, float duration);
std::shared_ptr<Tweener<Vec3>> DOScale(Transform& t, Vec3 scale, float duration);
std::shared_ptr<Tweener<Color>> DOColor(SpriteRenderer& r, Color color, float duration);
std::shared_ptr<Tweener<Color>> DOColor(TextMesh& text, Color color, float duration);

// Shakes the position about where it starts, settling back there. Strength in world units,
// vibrato the shakes per second, randomness in degrees (0 to 180) of direction change.
std::shared_ptr<Tween> DOShakePosition(Transform& t, float duration, float strength,
                                       int vibrato = 10, float randomness = 90,
                                       bool snapping = false, bool fadeOut = true);
// The shakes draw from a generator of their own; a recorded match starts again with the
// state it had, as a click during a shake lands where the shaken camera puts it.
std::uint64_t ShakeRandomState();
void SetShakeRandomState(std::uint64_t state);

// Punches the scale by `punch` and springs back to where it was. Elasticity 0 only pushes
// outward; 1 swings as far the other way.
std::shared_ptr<Tween> DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                                    float elasticity = 1);

}  // namespace engine
