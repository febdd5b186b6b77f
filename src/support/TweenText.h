#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/TextMesh.h"

// A floating text: shown over a world object (or at its parent's origin), rising for a
// second on game time.
class TweenText : public engine::Component {
  public:
    engine::Ref<engine::TextMesh> textMesh;

    void Init(const std::string& text, engine::Color color,
              const engine::GameObject* worldObject = nullptr);
};
