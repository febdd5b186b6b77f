#pragma once

#include <vector>

#include "board/Enemy.h"

// Chases across the board's edges: its four neighbours wrap around, for its threat and its
// walk alike.
class Ninja : public Enemy {
  public:
    static constexpr ActorType kind = ActorType::Ninja;

    Ninja();

    void AutoMove() override;
    std::vector<BoardPoint> GetEnemyAttacks() override;
};
