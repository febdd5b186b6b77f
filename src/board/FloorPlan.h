#pragma once

#include <utility>
#include <vector>

#include "support/ActorType.h"

// What a generated floor holds. The match works it out from the rank and the floor; the board
// lays it out.
struct FloorPlan {
    // How many of each enemy kind, in kind order.
    std::vector<std::pair<ActorType, int>> enemies;
    int captains = 0;
    int spawners = 0;
    // The band to place, in the order it is placed.
    std::vector<ActorType> band;
    // A band smaller than this finds a Barracks with a prisoner on the floor.
    int fullBand = 0;
    // The highest kind a Light World spawner raises.
    ActorType highestSpawn = ActorType::Orc;
};
