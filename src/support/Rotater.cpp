#include "support/Rotater.h"

#include <cmath>

#include "engine/Engine.h"
#include "support/Helpers.h"

namespace {

// Folded into one turn so a long run keeps its precision.
float Turned(float degrees, float by) {
    return std::fmod(degrees + by, 360.0f);
}

}  // namespace

void Rotater::Start() {
    if (!randomStartOffset) return;
    // Drawn even when no axis turns, so later draws do not depend on the speeds.
    const float angle = Helpers::RandomFloatFromRangeInclusive(0, 360);
    engine::Vec3& euler = transform().localEulerAngles;
    if (xRotationSpeed != 0) euler.x = Turned(euler.x, angle);
    if (yRotationSpeed != 0) euler.y = Turned(euler.y, angle);
    if (zRotationSpeed != 0) euler.z = Turned(euler.z, angle);
}

void Rotater::Update() {
    const float dt = gameObject().engine().time.deltaTime;
    engine::Vec3& euler = transform().localEulerAngles;
    euler.x = Turned(euler.x, xRotationSpeed * dt);
    euler.y = Turned(euler.y, yRotationSpeed * dt);
    euler.z = Turned(euler.z, zRotationSpeed * dt);
}
