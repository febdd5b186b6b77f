#pragma once

#include <vector>

#include "board/Actor.h"
#include "board/Attacker.h"
#include "engine/Object.h"

// Hammers one neighbour and then lets the exhausted allies around it act again, Wizards
// excepted.
class Paladin : public Actor, public Attacker {
  public:
    static constexpr int moveSpeed = 3;

    std::vector<engine::Ref<KorrinCell>> cellsToAttack;

    Paladin();

    std::vector<BoardPoint> GetMoves() override;
    void Attack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
    std::vector<BoardPoint> GetPointsToAttack() override;
    bool IsPurple() override { return false; }

    void RefreshNearby();
};
