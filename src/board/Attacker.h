#pragma once

#include <vector>

#include "board/BoardPoint.h"

// What every attacking player unit offers the board and the cell.
class Attacker {
  public:
    virtual ~Attacker() = default;
    // The cells an attack aimed at `point` would affect; may include points off the board.
    virtual std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) = 0;
    // Carries out the attack; ends by clearing the attack highlights and AttacksDone().
    virtual void FinishAttack(BoardPoint point) = 0;
    // Begins the attack step right after a move.
    virtual void Attack() = 0;
    virtual std::vector<BoardPoint> GetPointsToAttack() = 0;
    virtual bool IsPurple() = 0;
};
