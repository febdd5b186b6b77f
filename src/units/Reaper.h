#pragma once

#include <vector>

#include "units/PlayerUnit.h"

// Sweeps a line of five cells across the line of its blow, wrapping at the edges, and claims
// two of the enemies in it at random; allies and Boxes there are never struck.
class Reaper : public PlayerUnit {
  public:
    static constexpr ActorType kind = ActorType::Reaper;
    static constexpr int claims = 2;

    Reaper();

    bool IsHelper() const override { return true; }

    std::vector<BoardPoint> GetPointsToAttack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
};
