#pragma once

#include "engine/Resources.h"

// The templates the board makes its pieces from: "Actor", "CellTerrain", "Icon".
class GameTemplates {
  public:
    static void Register(engine::Resources& resources);
};
