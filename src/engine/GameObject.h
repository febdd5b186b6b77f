/*
 * Holds a scene object's state and owns its components, with typed lookup over them. AddComponent
 * builds a component and passes it to Attach, which takes ownership and may wake it; lookups hand
 * out plain pointers that last only as long as the component does. Searches through children
 * follow the transform tree, as an object keeps no child list of its own.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class Engine;

// A scene object: a name, a transform and components. Made and destroyed through the Engine.
class GameObject : public Object {
  public:
    GameObject(Engine& engine, std::string objectName, uint64_t serial);
    ~GameObject() override;

    std::string name;

    Engine& engine() const { return engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    uint64_t serial() const { return serial_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool destroyPending() const { return destroyPending_; }
    bool persistent() const;

    // T's constructor runs before Attach sets the owner, so work that needs the object belongs in
    // Awake. If the object is active and not about to be destroyed, Awake has already run when
    // this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // The first match in the order of adding, found by dynamic_cast, so T may be a base class;
    // disabled components count too.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(*this, includeInactive, out);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Engine;
    friend class Transform;

    template <class T>
    static void CollectInChildren(const GameObject& object, bool includeInactive,
                                  std::vector<T*>& out) {
        // An inactive object ends the search of its whole branch, as nothing below it can be
        // active in the hierarchy.
        if (!includeInactive && !object.activeInHierarchy()) return;
        for (const auto& c : object.components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (Transform* child : object.transform_.children()) {
            CollectInChildren<T>(child->gameObject(), includeInactive, out);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    void HierarchyChanged();
    void SyncHierarchy();
    void RemoveComponent(Component* component);

    Engine& engine_;
    uint64_t serial_;
    Transform transform_;
    // Declared after transform_, so the components are destroyed first and the transform still
    // exists in their destructors.
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool dontDestroyOnLoad_ = false;
};

}  // namespace engine
