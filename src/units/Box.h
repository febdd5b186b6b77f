#pragma once

#include <vector>

#include "board/Enemy.h"

// A crate on the enemies' side that explodes when destroyed, striking its eight neighbours;
// Boxes among them explode in turn.
class Box : public Enemy {
  public:
    static constexpr ActorType kind = ActorType::Box;

    bool detonated = false;

    Box();

    void AutoMove() override {}
    std::vector<BoardPoint> GetEnemyAttacks() override { return {}; }
    void DeathEffect() override;
    // A crate leads nobody.
    bool CanBeCaptain() const override { return false; }
};
