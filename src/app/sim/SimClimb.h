#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/sim/MatchRow.h"

// Ranked matches one after another on one stored ladder from rank 1, as a player climbs.
class SimClimb {
  public:
    SimClimb() = delete;

    struct Options {
        std::string bot = "greedy";
        bool dark = false;
        std::uint64_t matches = 100;
        std::uint64_t seed = 1;
    };

    static std::vector<MatchRow> Run(const Options& options,
                                     const std::function<void(std::uint64_t)>& progress);
    // climb.csv (the matches' rows) and climb.gp, which draws climb.png.
    static void Write(const std::filesystem::path& dir, const std::vector<MatchRow>& rows);
};
