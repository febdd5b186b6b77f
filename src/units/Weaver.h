#pragma once

#include <vector>

#include "units/PlayerUnit.h"

// Strikes one cell beside it, reaching across the board's edges, and plants a totem (a Box)
// where it struck; striking a Box detonates it around the Weaver instead.
class Weaver : public PlayerUnit {
  public:
    static constexpr ActorType kind = ActorType::Weaver;

    Weaver();

    std::vector<BoardPoint> GetPointsToAttack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
};
