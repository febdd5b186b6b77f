#pragma once

#include <type_traits>

#include "engine/Object.h"
#include "support/MonoExtensions.h"

// The one way to call a component's method later, when it may have died meanwhile: a popup's
// button, an event of another object, a routine. A dead owner makes the call do nothing (and
// return a default value).
template <class T, class R, class... Args>
auto IfAlive(T& owner, R (T::*method)(Args...)) {
    return [ref = engine::Ref<T>(&owner), method](Args... args) -> R {
        if (T* alive = ref.get()) return (alive->*method)(args...);
        if constexpr (!std::is_void_v<R>) return R{};
    };
}

// Runs owner.method() after `delay` seconds of game time (0: the next frame); it dies with
// its owner, like every delayed action.
template <class T>
engine::RoutineId Later(T& owner, void (T::*method)(), float delay = 0) {
    return MonoExtensions::CallActionDelayed(owner, IfAlive(owner, method), delay);
}
