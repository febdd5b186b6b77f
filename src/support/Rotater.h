#pragma once

#include "engine/Component.h"

// Turns its object at a constant speed about each axis, on game time.
class Rotater : public engine::Component {
  public:
    // Degrees per second.
    float xRotationSpeed = 0;
    float yRotationSpeed = 0;
    float zRotationSpeed = 0;
    // Starts at one random angle (the same on every turning axis), so copies do not turn in
    // step.
    bool randomStartOffset = false;

    void Start() override;
    void Update() override;
};
