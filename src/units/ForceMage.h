#pragma once

#include <vector>

#include "units/PlayerUnit.h"

// Pushes every actor in the ring round the aimed cell one cell straight outward, across the
// board's edges; whatever stands where a pushed actor lands is crushed. It is never pushed
// itself.
class ForceMage : public PlayerUnit {
  public:
    static constexpr ActorType kind = ActorType::ForceMage;

    ForceMage();

    bool IsPurple() override { return true; }
    bool IsHelper() const override { return true; }
    // It pushes others, never itself.
    bool CanBePushed() const override { return false; }
    // Each struck cell shows an arrow the way its occupant will be pushed.
    void MarkStrike(Board& board, KorrinCell& cell) override;
    std::vector<BoardPoint> GetPointsToAttack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
};
