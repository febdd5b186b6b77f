#pragma once

#include <vector>

#include "board/Enemy.h"

// Hops diagonally, one cell or two over an empty one, choosing from the cells it could reach
// when the enemy phase began.
class Imp : public Enemy {
  public:
    static constexpr ActorType kind = ActorType::Imp;

    std::vector<BoardPoint> cachedMoves;

    Imp();

    void AutoMove() override;
    std::vector<BoardPoint> GetEnemyAttacks() override;
    // Its choices are fixed when the phase begins, whatever moves before it.
    void EnemyPhaseStarts() override { CacheMoves(); }
    void CacheMoves();
};
