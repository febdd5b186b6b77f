#pragma once

#include "board/CellTerrain.h"

// The monster spawner.
class ControlPoint : public CellTerrain {
  public:
    std::shared_ptr<engine::Sprite> GetSprite() override;
    void StartTurn();
};
