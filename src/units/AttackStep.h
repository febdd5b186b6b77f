#pragma once

#include <vector>

#include "board/BoardPoint.h"
#include "engine/Object.h"

class Actor;
class KorrinCell;

// The steps that the striking player kinds share.
class AttackStep {
  public:
    AttackStep() = delete;

    // Lights the unit's targets; a unit with none ends its action at once.
    static void Begin(Actor& unit);
    // Refills `cells` with the cells of `points` that lie on the board, in order.
    static void CollectCells(const std::vector<BoardPoint>& points,
                             std::vector<engine::Ref<KorrinCell>>& cells);
    static void StrikeAll(const std::vector<engine::Ref<KorrinCell>>& cells);
    // Clears the targets and hands the turn back.
    static void End(Actor& unit);
};
