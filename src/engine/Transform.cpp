#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

Transform::~Transform() {
    if (parent_) std::erase(parent_->children_, this);
    for (Transform* child : children_)
        child->parent_ = nullptr;
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* child : children_) {
        if (child->gameObject().name == childName) return child;
    }
    return nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (Transform* p = newParent; p; p = p->parent_) {
        if (p == this) return;  // refusing a cycle
    }
    const Vec3 world = position();
    const Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(world);
        const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                      div(worldScale.z, parentScale.z)};
    }
    owner_.HierarchyChanged();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = RotateZ(Scale(local, localScale), localEulerAngles.z) + localPosition;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = RotateZ(p - localPosition, -localEulerAngles.z);
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {div(p.x, localScale.x), div(p.y, localScale.y), div(p.z, localScale.z)};
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Scale(parent_->lossyScale(), localScale) : localScale;
}

float Transform::worldRotationZ() const {
    return localEulerAngles.z + (parent_ ? parent_->worldRotationZ() : 0.0f);
}

}  // namespace engine
