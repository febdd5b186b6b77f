/*
 * A terrain piece that reports itself a spawner and acts through StartTurn.
 */
#pragma once

#include "board/CellTerrain.h"

// The monster spawner.
class ControlPoint : public CellTerrain {
  public:
    std::shared_ptr<engine::Sprite> GetSprite() override;
    bool IsSpawner() const override { return true; }
    void StartTurn() override;
};
