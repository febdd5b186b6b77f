#pragma once

#include <string>
#include <vector>

#include "board/BoardPoint.h"

class Actor;

// How the walking enemies pick their move from a list of candidate cells: the first
// player-held cell is attacked; otherwise a random free cell is taken.
class ChaseRule {
  public:
    ChaseRule() = delete;

    // Prunes `candidates` in place, as the Imp chases from its cached list itself.
    static void Apply(Actor& enemy, std::vector<BoardPoint>& candidates, const std::string& sound,
                      const std::string& noMoveLog);
    // Moves to a uniformly random candidate; false when there is none.
    static bool MoveToRandom(Actor& enemy, const std::vector<BoardPoint>& candidates);
};
