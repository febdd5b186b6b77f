#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"

// Fades every sprite of an object out where it stands over `fadeTime` seconds of game time,
// then waits until `totalTime` has passed and calls `done`: a still stand-in for a motion
// that must take the same time.
engine::TweenHandle FadeInPlace(engine::GameObject& object, float fadeTime, float totalTime,
                                std::function<void()> done);
