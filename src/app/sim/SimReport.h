#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/sim/MatchRow.h"

// What a run's rows add up to: summary.md, the plots' data files and the plots.
class SimReport {
  public:
    SimReport() = delete;

    // A table by world, bot and rank.
    static void WriteSummary(std::ostream& out, const std::vector<MatchRow>& rows);
    // The data files and the gnuplot script beside them, in `dir`.
    static void WritePlotData(const std::filesystem::path& dir, const std::vector<MatchRow>& rows);
    // Runs `gnuplot` on dir/`script`. Without it the pictures are skipped: the message says
    // so on `log` and the result is false.
    static bool DrawPlots(const std::filesystem::path& dir, const std::string& gnuplot,
                          std::ostream& log, const std::string& script = "plots.gp");
    // matches.csv, summary.md and the plots' data in `dir`.
    static void WriteAll(const std::filesystem::path& dir, const std::vector<MatchRow>& rows);
};
