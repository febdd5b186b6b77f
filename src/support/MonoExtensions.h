#pragma once

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

// Delayed and repeated actions bound to a component: they die with it, and an action whose
// component is disabled when it comes due is dropped.
class MonoExtensions {
  public:
    static void CallAction(engine::Component& owner, const std::function<void()>& action);
    // Delay 0 waits one frame; otherwise the delay runs on scaled game time.
    static engine::RoutineId CallActionDelayed(engine::Component& owner,
                                               std::function<void()> action, float delay = 0);
    // Runs now, then every `delay` seconds until the component's actions are stopped.
    static void CallActionRepeat(engine::Component& owner, std::function<void()> action,
                                 float delay);
    static void StopDelayedActions(engine::Component& owner);
    static void StopRoutine(engine::Component& owner, engine::RoutineId routine);

    static std::vector<engine::SpriteRenderer*> GetRenderersInChildren(engine::Component& owner);
    static void DestroySelf(engine::GameObject& object);
};
