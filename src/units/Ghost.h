#pragma once

#include <vector>

#include "board/Enemy.h"
#include "engine/Object.h"

// Picks the nearest player unit and hunts it until that unit is gone, two steps at a time
// along the shortest way round the other enemies.
class Ghost : public Enemy {
  public:
    static constexpr ActorType kind = ActorType::Ghost;

    engine::Ref<Actor> adversary;

    Ghost();

    void AutoMove() override;
    std::vector<BoardPoint> GetEnemyAttacks() override;

    // The nearest player unit in the order of the board's units, or none.
    Actor* FindAdversary() const;
    // From the Ghost's cell to the adversary's, both included; empty when walled off by
    // enemies.
    std::vector<BoardPoint> PathToAdversary() const;
};
