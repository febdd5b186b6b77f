#pragma once

#include <vector>

#include "units/PlayerUnit.h"

// Steps or leaps across the board's edges and swings its bolas round the four straight or the
// four diagonal cells beside it.
class Barbarian : public PlayerUnit {
  public:
    static constexpr ActorType kind = ActorType::Barbarian;

    Barbarian();

    std::vector<BoardPoint> GetMoves() override;
    std::vector<BoardPoint> GetPointsToAttack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
};
