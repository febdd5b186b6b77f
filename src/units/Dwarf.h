#pragma once

#include <vector>

#include "board/Enemy.h"

// Shields the enemies beside it (other Dwarves excepted) and moves to where it shields most,
// never back to the cell it last attacked from.
class Dwarf : public Enemy {
  public:
    static constexpr ActorType kind = ActorType::Dwarf;

    BoardPoint lastPoint{-1, -1};
    std::vector<BoardPoint> adjacentEnemyPoints;

    Dwarf() = default;

    void Awake() override;
    void AutoMove() override;
    std::vector<BoardPoint> GetEnemyAttacks() override;
    void DeathEffect() override;
    // The shields follow the Dwarves where the phase left them.
    void EnemyPhaseEnded() override { RecheckBuffs(); }

    // True when it moved.
    bool MoveToDefend();
    void BuffAdjacent();
    // Recomputes every shield on the board from the Dwarves standing now.
    static void RecheckBuffs();
};
