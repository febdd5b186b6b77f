#pragma once

#include <vector>

#include "board/Actor.h"
#include "board/Attacker.h"

// Swaps whatever stands on the aimed cell with whatever stands on its mirror cell across the
// board's centre; two enemies swapped into each other's place destroy each other.
class Wizard : public Actor, public Attacker {
  public:
    static constexpr int moveSpeed = 2;

    Wizard();

    // The point reflected through the board's centre; never the point itself.
    static BoardPoint Mirror(BoardPoint point);

    std::vector<BoardPoint> GetMoves() override;
    bool IsPurple() override { return true; }
    void Attack() override;
    std::vector<BoardPoint> GetPointsToAttack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
};
