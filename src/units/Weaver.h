#pragma once

#include <vector>

#include "board/Actor.h"
#include "board/Attacker.h"
#include "engine/Object.h"

// Strikes one cell beside it, reaching across the board's edges, and plants a totem (a Box)
// where it struck; striking a Box detonates it around the Weaver instead.
class Weaver : public Actor, public Attacker {
  public:
    static constexpr int moveSpeed = 2;

    std::vector<engine::Ref<KorrinCell>> cellsToAttack;

    Weaver();

    std::vector<BoardPoint> GetMoves() override;
    void Attack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;
    std::vector<BoardPoint> GetPointsToAttack() override;
    bool IsPurple() override { return false; }
};
