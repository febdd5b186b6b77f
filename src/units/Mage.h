#pragma once

#include <vector>

#include "board/Actor.h"
#include "board/Attacker.h"
#include "engine/Object.h"

// Blasts an X of cells three away when it has stood still or taken one step; after a
// two-cell walk it can only use its staff on a neighbour.
class Mage : public Actor, public Attacker {
  public:
    static constexpr int moveSpeed = 2;

    std::vector<engine::Ref<KorrinCell>> cellsToAttack;
    // Where the Mage stood when its moves were last computed.
    BoardPoint startPoint;

    Mage();

    std::vector<BoardPoint> GetMoves() override;
    void Attack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
    std::vector<BoardPoint> GetPointsToAttack() override;
    bool IsPurple() override { return false; }

  private:
    int StepsTaken() const;
};
