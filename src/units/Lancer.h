#pragma once

#include <vector>

#include "board/Actor.h"
#include "board/Attacker.h"

// Charges three cells straight through the aimed neighbour, across the board's edges, crushing
// whatever stands in the way; then stabs one enemy beside it at random.
class Lancer : public Actor, public Attacker {
  public:
    static constexpr int moveSpeed = 2;

    Lancer();

    std::vector<BoardPoint> GetMoves() override;
    bool IsPurple() override { return true; }
    void Attack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
    std::vector<BoardPoint> GetPointsToAttack() override;
};
