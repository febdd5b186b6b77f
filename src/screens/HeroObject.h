#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Toggle.h"
#include "support/ActorType.h"

// One unit kind a practice match can take, with the toggle that chooses it.
class HeroObject : public engine::Component {
  public:
    ActorType type = ActorType::None;
    engine::Ref<engine::Toggle> toggleControl;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::GameObject> selectedBox;
};
