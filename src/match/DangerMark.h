#pragma once

#include "engine/Engine.h"
#include "engine/Math.h"

// The warning badge on a player unit that an enemy threatens: a bright diamond with an
// exclamation mark, ringed in near-black so it reads on light pieces as well as dark cells.
class DangerMark {
  public:
    // An inactive badge in the bottom-left corner of the cell `parent` belongs to.
    static engine::GameObject* Create(engine::Engine& e, engine::Transform* parent,
                                      engine::Color color, int order);
};
