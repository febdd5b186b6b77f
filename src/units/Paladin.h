#pragma once

#include <vector>

#include "units/PlayerUnit.h"

// Hammers one neighbour and then lets the exhausted allies around it act again, Wizards
// excepted.
class Paladin : public PlayerUnit {
  public:
    static constexpr ActorType kind = ActorType::Paladin;

    Paladin();

    std::vector<BoardPoint> GetPointsToAttack() override;
    std::vector<BoardPoint> GetPointsToDamage(BoardPoint point) override;
    void FinishAttack(BoardPoint point) override;

    void RefreshNearby();
    // While its moves are lit, each Wizard shows it cannot be refreshed by this Paladin.
    void MarkMoves(Board& board) override;
};
