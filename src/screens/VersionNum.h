#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/TextMesh.h"

// Shows the game's version when its scene starts.
class VersionNum : public engine::Component {
  public:
    engine::Ref<engine::TextMesh> versionNumText;

    void Start() override;
};
