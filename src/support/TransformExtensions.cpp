/*
 * Reads and writes single axes of a transform's position and places new objects at a transform.
 * The world setters read the whole position, replace one axis and write it back, while the local
 * ones change the field directly. The four Instantiate methods differ only in how the copy is made
 * and whether it becomes a child; PlaceAt does the placing for them all.
 */
#include "support/TransformExtensions.h"

#include "support/Helpers.h"

engine::Vec3 TransformExtensions::point;

void TransformExtensions::SetPositionX(engine::Transform& t, float value) {
    engine::Vec3 p = t.position();
    p.x = value;
    t.SetPosition(p);
}

void TransformExtensions::SetPositionY(engine::Transform& t, float value) {
    engine::Vec3 p = t.position();
    p.y = value;
    t.SetPosition(p);
}

void TransformExtensions::SetPositionZ(engine::Transform& t, float value) {
    engine::Vec3 p = t.position();
    p.z = value;
    t.SetPosition(p);
}

void TransformExtensions::SetLocalPositionX(engine::Transform& t, float value) {
    t.localPosition.x = value;
}

void TransformExtensions::SetLocalPositionY(engine::Transform& t, float value) {
    t.localPosition.y = value;
}

void TransformExtensions::SetLocalPositionZ(engine::Transform& t, float value) {
    t.localPosition.z = value;
}

float TransformExtensions::GetPositionX(const engine::Transform& t) {
    return t.position().x;
}

float TransformExtensions::GetPositionY(const engine::Transform& t) {
    return t.position().y;
}

float TransformExtensions::GetPositionZ(const engine::Transform& t) {
    return t.position().z;
}

engine::GameObject* TransformExtensions::PlaceAt(engine::GameObject* copy, engine::Transform& t,
                                                 bool asChild) {
    // A null copy is passed on, so callers of the Instantiate methods must be ready for null.
    if (!copy) return nullptr;
    engine::Transform& made = copy->transform();
    // Detached first, so that the local position set next is also the world position.
    made.SetParent(nullptr, false);
    made.localPosition = t.position();
    made.localEulerAngles = {};
    if (asChild) {
        // Attached only after placing, keeping the world position; under the parent, t's world
        // position would have been taken as an offset from t.
        made.SetParent(&t, true);
        // Unturned in the world, so it undoes the parent's turn.
        made.localEulerAngles.z = -t.worldRotationZ();
    }
    return copy;
}

engine::GameObject* TransformExtensions::InstantiateAsChild(engine::Transform& t,
                                                            const engine::Template& original) {
    return PlaceAt(Helpers::Create(original, nullptr), t, true);
}

engine::GameObject* TransformExtensions::InstantiateAsChild(engine::Transform& t,
                                                            const std::string& resourceName) {
    return PlaceAt(Helpers::Create(resourceName), t, true);
}

engine::GameObject* TransformExtensions::InstantiateAtLocation(engine::Transform& t,
                                                               const engine::Template& original) {
    return PlaceAt(Helpers::Create(original, nullptr), t, false);
}

engine::GameObject* TransformExtensions::InstantiateAtLocation(engine::Transform& t,
                                                               const std::string& resourceName) {
    return PlaceAt(Helpers::Create(resourceName), t, false);
}

bool TransformExtensions::IsTransformWithinCameraViewport(const engine::Transform& t,
                                                          const engine::Camera& camera) {
    // The shared field is overwritten even when the answer is false. Edges count as inside, but a
    // negative depth does not: (0.5, 0.5, -2) is refused although it is centred.
    point = camera.WorldToViewportPoint(t.position());
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z >= 0;
}

engine::Transform* TransformExtensions::LocateTransform(const std::string& name) {
    engine::GameObject* object = engine::Engine::Current().Find(name);
    return object ? &object->transform() : nullptr;
}

engine::Vec3 TransformExtensions::FarVector3() {
    return {100000, 100000, 100000};
}
