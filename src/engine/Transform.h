#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;

// Place, turn and size of a scene object, relative to its parent. Rotation is in degrees.
class Transform : public Object {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    ~Transform() override;

    GameObject& gameObject() const { return owner_; }

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    Transform* Find(const std::string& childName) const;

    // Keeps the world position when worldPositionStays, as reparenting on screen expects.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    Vec3 localPosition = {};
    Vec3 localEulerAngles = {};
    Vec3 localScale = Vec3::One();

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    float worldRotationZ() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

  private:
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
