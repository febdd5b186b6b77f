#include "engine/Routines.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

RoutineId Routines::Add(Component& owner, double dueTime, std::function<void()> action) {
    const RoutineId id = nextId_++;
    entries_.push_back({id, Ref<Component>(&owner), &owner, frame_, dueTime, std::move(action)});
    return id;
}

RoutineId Routines::NextFrame(Component& owner, std::function<void()> action) {
    return Add(owner, -1, std::move(action));
}

RoutineId Routines::AfterSeconds(Component& owner, float scaledSeconds,
                                 std::function<void()> action) {
    return Add(owner, now_ + std::max(0.0f, scaledSeconds), std::move(action));
}

void Routines::Stop(RoutineId id) {
    std::erase_if(entries_, [&](const Entry& e) { return e.id == id; });
}

void Routines::StopAll(const Component& owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.ownerKey == &owner; });
}

void Routines::StopAllInHierarchy(const GameObject& root) {
    for (const auto& c : root.components())
        StopAll(*c);
    for (const Transform* child : root.transform().children()) {
        StopAllInHierarchy(child->gameObject());
    }
}

bool Routines::IsPending(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == id && e.owner; });
}

bool Routines::HasPending() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) {
        return e.owner && e.owner->gameObject().activeInHierarchy();
    });
}

void Routines::BeginFrame(const Time& time) {
    frame_ = time.frameCount;
    now_ = time.time;
}

void Routines::Run() {
    // Routines started during this frame, by an action too, wait for a later frame.
    std::vector<RoutineId> due;
    for (const Entry& e : entries_) {
        if (e.startFrame >= frame_) continue;
        if (e.dueTime < 0 || e.dueTime <= now_) due.push_back(e.id);
    }
    for (RoutineId id : due) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) continue;  // stopped by an earlier action this frame
        Ref<Component> owner = it->owner;
        auto action = std::move(it->action);
        entries_.erase(it);
        if (owner && action) action();
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
}

}  // namespace engine
