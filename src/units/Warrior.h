#pragma once

#include <vector>

#include "board/Actor.h"
#include "board/Attacker.h"
#include "engine/Object.h"

// Walks two steps and sweeps three cells side by side across the line of its blow.
class Warrior : public Actor, public Attacker {
  public:
    static constexpr int moveSpeed = 2;

    std::vector<engine::Ref<KorrinCell>> cellsToAttack;

    Warrior();

    std::vector<BoardPoint> GetMoves() override;
    void Attack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
    std::vector<BoardPoint> GetPointsToAttack() override;
    bool IsPurple() override { return false; }
};
