#pragma once

#include <vector>

#include "board/Actor.h"
#include "board/Attacker.h"
#include "engine/Object.h"

// Leaps two cells straight or one diagonally, crushing what it lands on, and lances the
// neighbour it aims at together with the cell behind it.
class Cavalry : public Actor, public Attacker {
  public:
    std::vector<engine::Ref<KorrinCell>> cellsToAttack;

    Cavalry();

    std::vector<BoardPoint> GetMoves() override;
    void Attack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
    std::vector<BoardPoint> GetPointsToAttack() override;
    bool IsPurple() override { return false; }
};
