#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/input/InputBindings.h"
#include "engine/input/LastDevice.h"

// Keeps a text that names controls in step with the bindings and the device in hand, so a hint
// says "Cross" the moment a controller is picked up and a rebound key at once.
class PromptText : public engine::Component {
  public:
    using Compose = std::string (*)(const engine::InputBindings&, const engine::LastDevice&);

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

    // Composes the object's TextMesh now and on every frame it is shown.
    static PromptText* Attach(engine::GameObject& object, Compose compose);

  private:
    void Refresh();

    Compose compose_ = nullptr;
};
