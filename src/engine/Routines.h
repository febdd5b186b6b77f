#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
struct Time;

// Identifies one pending routine; 0 is none.
using RoutineId = std::uint64_t;

// Delayed actions owned by a component: after one frame, or after some seconds of scaled
// game time. They die with their owner's object and when it is deactivated.
class Routines {
  public:
    RoutineId NextFrame(Component& owner, std::function<void()> action);
    RoutineId AfterSeconds(Component& owner, float scaledSeconds, std::function<void()> action);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    void StopAllInHierarchy(const GameObject& root);
    bool IsPending(RoutineId id) const;
    bool HasPending() const;

    // Marks the start of a frame, so routines started in it wait for a later one.
    void BeginFrame(const Time& time);
    // Runs every routine that has come due this frame, in the order they were started.
    void Run();

  private:
    struct Entry {
        RoutineId id;
        Ref<Component> owner;
        const Component* ownerKey;
        std::int64_t startFrame;
        double dueTime;  // scaled time; negative for next-frame routines
        std::function<void()> action;
    };
    RoutineId Add(Component& owner, double dueTime, std::function<void()> action);

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    std::int64_t frame_ = 0;
    double now_ = 0;
};

}  // namespace engine
