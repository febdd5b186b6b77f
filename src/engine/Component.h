#pragma once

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
    virtual void Update() {}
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
    bool enabledSeen_ = false;
};

}  // namespace engine
