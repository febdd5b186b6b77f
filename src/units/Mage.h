#pragma once

#include <vector>

#include "units/PlayerUnit.h"

// Blasts an X of cells three away when it has stood still or taken one step; after a
// two-cell walk it can only use its staff on a neighbour.
class Mage : public PlayerUnit {
  public:
    static constexpr ActorType kind = ActorType::Mage;

    // Where the Mage stood when its moves were last computed.
    BoardPoint startPoint;

    Mage();

    std::vector<BoardPoint> GetMoves() override;
    std::vector<BoardPoint> GetPointsToAttack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;

  private:
    int StepsTaken() const;
};
