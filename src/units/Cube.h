#pragma once

#include <vector>

#include "board/Enemy.h"

// Chases like an Orc and splits into up to two Cubes when it dies; a Cube fresh from a split
// waits out one enemy phase, shown green.
class Cube : public Enemy {
  public:
    static constexpr ActorType kind = ActorType::Cube;

    // How long after its death a Cube splits.
    static constexpr float SPLIT_DELAY = 0.1f;

    bool splitFirstTurn = true;

    Cube();

    void AutoMove() override;
    std::vector<BoardPoint> GetEnemyAttacks() override;
    void DeathEffect() override;
    void SpawnGoo();

    bool ShowsSplitFirstTurn() const override { return splitFirstTurn; }
    void ClearSplitFirstTurn() override;
};
