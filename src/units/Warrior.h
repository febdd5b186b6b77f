#pragma once

#include <vector>

#include "units/PlayerUnit.h"

// Walks two steps and sweeps three cells side by side across the line of its blow.
class Warrior : public PlayerUnit {
  public:
    static constexpr ActorType kind = ActorType::Warrior;

    Warrior();

    std::vector<BoardPoint> GetPointsToAttack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
};
