#pragma once

#include <vector>

#include "board/Enemy.h"

// Steps onto a neighbouring player unit, or wanders to a random free neighbour.
class Orc : public Enemy {
  public:
    static constexpr ActorType kind = ActorType::Orc;

    Orc();

    void AutoMove() override;
    std::vector<BoardPoint> GetEnemyAttacks() override;
};
