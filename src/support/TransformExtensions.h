#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/render/Camera.h"

// Position shortcuts and object placement on transforms.
class TransformExtensions {
  public:
    // The viewport point last computed by IsTransformWithinCameraViewport.
    static engine::Vec3 point;

    static void SetPositionX(engine::Transform& t, float value);
    static void SetPositionY(engine::Transform& t, float value);
    static void SetPositionZ(engine::Transform& t, float value);
    static void SetLocalPositionX(engine::Transform& t, float value);
    static void SetLocalPositionY(engine::Transform& t, float value);
    static void SetLocalPositionZ(engine::Transform& t, float value);
    static float GetPositionX(const engine::Transform& t);
    static float GetPositionY(const engine::Transform& t);
    static float GetPositionZ(const engine::Transform& t);

    // A copy of the template at t's world position, unturned, made a child of t.
    static engine::GameObject* InstantiateAsChild(engine::Transform& t,
                                                  const engine::Template& original);
    static engine::GameObject* InstantiateAsChild(engine::Transform& t,
                                                  const std::string& resourceName);
    // The same copy, left without a parent.
    static engine::GameObject* InstantiateAtLocation(engine::Transform& t,
                                                     const engine::Template& original);
    static engine::GameObject* InstantiateAtLocation(engine::Transform& t,
                                                     const std::string& resourceName);

    static bool IsTransformWithinCameraViewport(const engine::Transform& t,
                                                const engine::Camera& camera);
    // The first active object of that name, or none.
    static engine::Transform* LocateTransform(const std::string& name);
    // Where objects are parked out of sight.
    static engine::Vec3 FarVector3();

  private:
    static engine::GameObject* PlaceAt(engine::GameObject* copy, engine::Transform& t,
                                       bool asChild);
};
