/*
 * Keeps what components have been told in step with whether they are really active. A change of a
 * component's enabled flag goes straight to SyncEnabledState, while a change of an object's own
 * flag goes through HierarchyChanged, which walks the subtree and syncs the components there.
 * awake_ and enabledSeen_ remember what was already delivered, so a repeated sync calls nothing
 * twice.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && !owner_->destroyPending() && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    SyncEnabledState();
}

// enabledSeen_ is stored before the callback, so an OnEnable that disables its own component gets
// its OnDisable from the nested call.
void Component::SyncEnabledState() {
    const bool now = awake_ && isActiveAndEnabled();
    if (now == enabledSeen_) return;
    enabledSeen_ = now;
    if (now && !started_) owner_->engine().QueueToStart(*this);
    if (now) {
        OnEnable();
    } else {
        OnDisable();
    }
}

GameObject::GameObject(Engine& engine, std::string objectName, uint64_t serial)
    : name(std::move(objectName)), engine_(engine), serial_(serial), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

bool GameObject::persistent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (t->gameObject().dontDestroyOnLoad_) return true;
    }
    return false;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    HierarchyChanged();
}

void GameObject::HierarchyChanged() {
    SyncHierarchy();
    if (!activeInHierarchy()) engine_.StopRoutinesInHierarchy(*this);
}

void GameObject::SyncHierarchy() {
    // Components that were waiting for their object to become active wake up now.
    const bool active = activeInHierarchy() && !destroyPending_;
    // By index, as Awake may add components and make the vector grow, which would invalidate an
    // iterator.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (active && !c->awake_) {
            c->awake_ = true;
            c->Awake();
        }
        c->SyncEnabledState();
    }
    // Over a copy, as callbacks in a child may change the list of children.
    for (Transform* child : std::vector<Transform*>(transform_.children())) {
        child->gameObject().SyncHierarchy();
    }
}

// The owner is set before Awake can ask for it. Under an inactive object the component stays
// asleep until SyncHierarchy finds the object active.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    engine_.ComponentAdded(*c);
    if (activeInHierarchy() && !destroyPending_) {
        c->awake_ = true;
        c->Awake();
        c->SyncEnabledState();
    }
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == component; });
    if (it != components_.end()) components_.erase(it);
}

}  // namespace engine
