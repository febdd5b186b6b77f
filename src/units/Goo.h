#pragma once

#include <vector>

#include "board/Enemy.h"

// Chases like an Orc; every third move it first splits off up to two new Goos.
class Goo : public Enemy {
  public:
    static constexpr ActorType kind = ActorType::Goo;

    int turnCounter = 0;

    Goo();

    void AutoMove() override;
    std::vector<BoardPoint> GetEnemyAttacks() override;
    void SpawnGoo();
};
