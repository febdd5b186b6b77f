/*
 * Runs a component's actions now, later or repeatedly through the engine's routines. Delayed calls
 * hold a Ref to the component, check that it still exists when they come due, and then go through
 * CallAction, which drops the action if the component is inactive or disabled.
 */
#include "support/MonoExtensions.h"

void MonoExtensions::CallAction(engine::Component& owner, const std::function<void()>& action) {
    if (action && owner.isActiveAndEnabled()) action();
}

engine::RoutineId MonoExtensions::CallActionDelayed(engine::Component& owner,
                                                    std::function<void()> action, float delay) {
    engine::Routines& routines = engine::Engine::Current().routines;
    engine::Ref<engine::Component> ref(&owner);
    auto run = [ref, action = std::move(action)] {
        if (engine::Component* c = ref.get()) CallAction(*c, action);
    };
    if (delay == 0) return routines.NextFrame(owner, std::move(run));
    return routines.AfterSeconds(owner, delay, std::move(run));
}

// Each round books the next even if CallAction dropped the action. No routine id is returned, so
// the repetition is ended with StopDelayedActions, which stops the owner's other routines too.
void MonoExtensions::CallActionRepeat(engine::Component& owner, std::function<void()> action,
                                      float delay) {
    CallAction(owner, action);
    engine::Ref<engine::Component> ref(&owner);
    engine::Engine::Current().routines.AfterSeconds(owner, delay, [ref, action, delay] {
        if (engine::Component* c = ref.get()) CallActionRepeat(*c, action, delay);
    });
}

void MonoExtensions::StopDelayedActions(engine::Component& owner) {
    engine::Engine::Current().routines.StopAll(owner);
}

void MonoExtensions::StopRoutine(engine::Component&, engine::RoutineId routine) {
    // Zero stands for no routine and is ignored.
    if (routine != 0) engine::Engine::Current().routines.Stop(routine);
}

std::vector<engine::SpriteRenderer*> MonoExtensions::GetRenderersInChildren(
    engine::Component& owner) {
    return owner.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true);
}

void MonoExtensions::DestroySelf(engine::GameObject& object) {
    object.engine().Destroy(&object);
}
