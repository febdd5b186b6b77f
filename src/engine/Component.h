#pragma once

#include <cstdint>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;

// A piece of behaviour or data on a scene object. The engine calls the lifecycle steps:
// Awake when added, OnEnable / OnDisable as it becomes active or not, Start before its first
// Update, Update once a frame, OnDestroy when destroyed, OnApplicationQuit at quit.
class Component : public Object {
  public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Not overridden: the engine stops calling it (see Engine::UpdateComponents).
    virtual void Update() { wantsUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class Engine;

    // Runs OnEnable or OnDisable when the active-and-enabled state has changed.
    void SyncEnabledState();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    // Kept equal to awake_ && isActiveAndEnabled() by SyncEnabledState, which every change
    // of enabled, active, parent or destruction runs; the frame loops read it.
    bool enabledSeen_ = false;
    bool wantsUpdate_ = true;
    // In the engine's queue of components to start.
    bool queuedToStart_ = false;
    std::uint64_t sequence_ = 0;  // place in creation order
};

}  // namespace engine
