#pragma once

#include <vector>

#include "units/PlayerUnit.h"

// Leaps two cells straight or one diagonally, crushing what it lands on, and lances the
// neighbour it aims at together with the cell behind it.
class Cavalry : public PlayerUnit {
  public:
    static constexpr ActorType kind = ActorType::Cavalry;

    Cavalry();

    // It starts a leap away from the cell a floor chose for it, where a leap is free.
    static std::vector<BoardPoint> StartOffsets();
    // Landing on an enemy crushes it with a heavy blow.
    const char* MoveSound(const KorrinCell& target) const override;

    std::vector<BoardPoint> GetMoves() override;
    std::vector<BoardPoint> GetPointsToAttack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
};
