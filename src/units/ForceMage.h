#pragma once

#include <vector>

#include "board/Actor.h"
#include "board/Attacker.h"

// Pushes every actor in the ring round the aimed cell one cell straight outward, across the
// board's edges; whatever stands where a pushed actor lands is crushed. It is never pushed
// itself.
class ForceMage : public Actor, public Attacker {
  public:
    static constexpr int moveSpeed = 2;

    ForceMage();

    std::vector<BoardPoint> GetMoves() override;
    bool IsPurple() override { return true; }
    void Attack() override;
    std::vector<BoardPoint> GetPointsToAttack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
};
