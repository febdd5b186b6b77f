#pragma once

#include <vector>

#include "board/Enemy.h"

// Steps onto a neighbouring player unit, or else to where the most allies stand around it and
// then makes one of its neighbours a captain. It never steps back onto the cell it last
// attacked from.
class Overlord : public Enemy {
  public:
    static constexpr ActorType kind = ActorType::Overlord;

    BoardPoint lastPoint{-1, -1};
    std::vector<BoardPoint> adjacentEnemyPoints;

    Overlord();

    void AutoMove() override;
    std::vector<BoardPoint> GetEnemyAttacks() override;

    void MoveToDefend();
    void BuffAdjacent();
};
