#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/sim/SimPlan.h"

// torvane-sim's command line.
struct SimOptions {
    enum class Command { Run, Merge, Climb, Help };

    Command command = Command::Run;
    SimPlan plan;
    int threads = 1;
    std::filesystem::path out = "sim-out";
    std::string gnuplot = "gnuplot";
    // merge: the shards' folders.
    std::vector<std::filesystem::path> inputs;

    static const char* const USAGE;
    // Throws std::invalid_argument with the problem.
    static SimOptions Parse(const std::vector<std::string>& args);
};
