#pragma once

#include <vector>

#include "board/Enemy.h"

// Fires along its whole row and column before the enemies move, then drifts one cell.
class Beholder : public Enemy {
  public:
    static constexpr ActorType kind = ActorType::Beholder;

    Beholder();

    void AutoMove() override;
    std::vector<BoardPoint> GetEnemyAttacks() override;
    // Its beam fires before any enemy moves.
    bool ShootsBeforeMoves() const override { return true; }
    void ShootBeforeMoves() override { FireBeam(); }
    void FireBeam();
};
