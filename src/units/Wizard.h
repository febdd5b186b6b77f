#pragma once

#include <vector>

#include "units/PlayerUnit.h"

// Swaps whatever stands on the aimed cell with whatever stands on its mirror cell across the
// board's centre; two enemies swapped into each other's place destroy each other.
class Wizard : public PlayerUnit {
  public:
    static constexpr ActorType kind = ActorType::Wizard;

    Wizard();

    // The point reflected through the board's centre; never the point itself.
    static BoardPoint Mirror(BoardPoint point);

    bool IsPurple() override { return true; }
    bool IsHelper() const override { return true; }
    // Held on a cell, it shows that cell and its mirror, the pair it would swap.
    std::vector<BoardPoint> HoldPreview(BoardPoint p) const override { return {p, Mirror(p)}; }
    std::vector<BoardPoint> GetPointsToAttack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
};
