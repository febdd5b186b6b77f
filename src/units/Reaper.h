#pragma once

#include <vector>

#include "board/Actor.h"
#include "board/Attacker.h"

// Sweeps a line of five cells across the line of its blow, wrapping at the edges, and claims
// two of the enemies in it at random; allies and Boxes there are never struck.
class Reaper : public Actor, public Attacker {
  public:
    static constexpr int moveSpeed = 3;
    static constexpr int claims = 2;

    Reaper();

    std::vector<BoardPoint> GetMoves() override;
    void Attack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
    std::vector<BoardPoint> GetPointsToAttack() override;
    bool IsPurple() override { return false; }
};
