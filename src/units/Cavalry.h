#pragma once

#include <vector>

#include "units/PlayerUnit.h"

// Leaps two cells straight or one diagonally, crushing what it lands on, and lances the
// neighbour it aims at together with the cell behind it.
class Cavalry : public PlayerUnit {
  public:
    static constexpr ActorType kind = ActorType::Cavalry;

    Cavalry();

    std::vector<BoardPoint> GetMoves() override;
    std::vector<BoardPoint> GetPointsToAttack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
};
