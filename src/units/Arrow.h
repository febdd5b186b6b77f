#pragma once

#include "engine/Resources.h"

// The Archer's arrow: a picture that flies from the Archer to its target.
class Arrow {
  public:
    Arrow() = delete;

    static constexpr const char* TEMPLATE = "Arrow";
    static constexpr const char* SPRITE = "plain-arrow";

    static void RegisterTemplate(engine::Resources& resources);
};
