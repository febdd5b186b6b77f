#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/sim/MatchRow.h"
#include "app/sim/SimPlan.h"

// Plays a plan's matches on several cores. The game keeps process-wide state (the current
// engine, its single instances, the shared generator, the match settings), so each worker
// is a process of its own rather than a thread: the game runs exactly as it does alone.
class SimWorkers {
  public:
    // Told the matches done so far and the number in all.
    using Progress = std::function<void(std::uint64_t done, std::uint64_t total)>;

    SimWorkers() = delete;

    // Rows in match order, the same for any number of workers. One worker plays in this
    // process. Throws std::runtime_error when a worker fails.
    static std::vector<MatchRow> Run(const SimPlan& plan, int workers, const Progress& progress);
};
