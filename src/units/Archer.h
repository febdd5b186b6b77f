#pragma once

#include <vector>

#include "board/Enemy.h"
#include "engine/Transform.h"

// Shoots the nearest player unit along its four lines of fire before the enemies move, and
// wanders only in a phase in which it did not shoot.
class Archer : public Enemy {
  public:
    static constexpr ActorType kind = ActorType::Archer;

    // How long an arrow flies.
    static constexpr float ARROW_TIME = 0.3f;

    bool hasShot = false;

    Archer();

    void AutoMove() override;
    std::vector<BoardPoint> GetEnemyAttacks() override;
    // It looses its arrow before any enemy moves.
    bool ShootsBeforeMoves() const override { return true; }
    void ShootBeforeMoves() override { FireArrow(); }
    bool FireArrow();
    // Points the arrow at `to`, which lies in line with `from`.
    static void SetArrowRotation(engine::Transform& arrow, BoardPoint from, BoardPoint to);
};
