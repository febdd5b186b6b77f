#pragma once

#include <vector>

#include "board/Actor.h"

// The base of every enemy kind and board object: its automatic move, its threat, and what
// its death does.
class Enemy : public Actor {
  public:
    Enemy* AsEnemy() override { return this; }
    virtual void AutoMove();
    virtual std::vector<BoardPoint> GetEnemyAttacks();
    // What the kind does as it dies; most do nothing.
    virtual void DeathEffect();
};
