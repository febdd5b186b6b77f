#pragma once

#include <vector>

#include "units/PlayerUnit.h"

// Charges three cells straight through the aimed neighbour, across the board's edges, crushing
// whatever stands in the way; then stabs one enemy beside it at random.
class Lancer : public PlayerUnit {
  public:
    static constexpr ActorType kind = ActorType::Lancer;

    Lancer();

    bool IsPurple() override { return true; }
    std::vector<BoardPoint> GetPointsToAttack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
};
