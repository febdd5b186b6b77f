#pragma once

#include <vector>

#include "board/Enemy.h"

// A prison on the enemies' side: destroying it frees a new unit for the player on its cell.
class Barracks : public Enemy {
  public:
    static constexpr ActorType kind = ActorType::Barracks;

    Barracks();

    void AutoMove() override {}
    std::vector<BoardPoint> GetEnemyAttacks() override { return {}; }
    void DeathEffect() override;
    // The prison stands firm: no leap crushes it.
    bool CanBeCrushed() const override { return false; }
};
