#pragma once

#include <vector>

#include "board/Actor.h"
#include "board/Attacker.h"
#include "engine/Object.h"

// Steps or leaps across the board's edges and swings its bolas round the four straight or the
// four diagonal cells beside it.
class Barbarian : public Actor, public Attacker {
  public:
    std::vector<engine::Ref<KorrinCell>> cellsToAttack;

    Barbarian();

    std::vector<BoardPoint> GetMoves() override;
    void Attack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
    std::vector<BoardPoint> GetPointsToAttack() override;
    bool IsPurple() override { return false; }
};
