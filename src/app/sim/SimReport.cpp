/*
 * Boils match rows down to a summary table, gnuplot data and a script, and runs gnuplot on them.
 * Rows are tallied by world, bot and rank; the summary and by-rank.dat print those tallies, while
 * kills by kind are summed over all rows. The script finds a series by its position in
 * by-rank.dat, so the data and the script must both take their order from Series over the same
 * tallies. DrawPlots works on files already on disk, so they have to be written before it is
 * called.
 */
#include "app/sim/SimReport.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

#include "app/sim/MatchCsv.h"

namespace {

struct Tally {
    int matches = 0;
    int wins = 0;
    int stuck = 0;
    double floors = 0, turns = 0, kills = 0, lost = 0, ladder = 0;

    void Add(const MatchRow& r) {
        ++matches;
        // A comparison adds 1 or 0. A loss shows up only in `matches`, so it still lowers the win
        // rate.
        wins += r.result == "win";
        stuck += r.result == "stuck";
        floors += r.floors;
        turns += r.turns;
        kills += r.kills;
        lost += r.lost;
        // Measured in points so that a change of rank counts properly: from rank 3 value 80 to
        // rank 4 value 10 is 410 - 380 = 30.
        ladder += r.LadderAfter() - r.LadderBefore();
    }
    // An empty tally gives 0 instead of dividing by zero.
    double Mean(double total) const { return matches ? total / matches : 0; }
    double WinRate() const { return matches ? 100.0 * wins / matches : 0; }
};

// world, bot, rank
using Key = std::tuple<std::string, std::string, int>;

// The first row of a group creates its zeroed tally. The map sorts by world, bot and then rank, so
// the outputs need no sorting of their own.
std::map<Key, Tally> ByRank(const std::vector<MatchRow>& rows) {
    std::map<Key, Tally> tallies;
    for (const MatchRow& r : rows)
        tallies[{r.world, r.bot, r.rank}].Add(r);
    return tallies;
}

std::ofstream Open(const std::filesystem::path& path) {
    std::ofstream out(path);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    return out;
}

// One series a world and bot: "light greedy", and so on.
std::vector<std::pair<std::string, std::string>> Series(const std::map<Key, Tally>& tallies) {
    // The set folds a series' many ranks into one entry and fixes the order that block numbers
    // depend on.
    std::set<std::pair<std::string, std::string>> series;
    for (const auto& [key, tally] : tallies)
        series.insert({std::get<0>(key), std::get<1>(key)});
    return {series.begin(), series.end()};
}

// A block a series, blank lines between, for gnuplot's `index`.
void WriteByRank(const std::filesystem::path& path, const std::map<Key, Tally>& tallies) {
    auto out = Open(path);
    out << "# rank matches win_percent floors turns kills lost ladder_change\n";
    for (const auto& [world, bot] : Series(tallies)) {
        out << "# " << world << ' ' << bot << '\n';
        for (const auto& [key, t] : tallies) {
            // Keys are already sorted, so the ranks of a series come out rising, as a line plot
            // needs.
            if (std::get<0>(key) != world || std::get<1>(key) != bot) continue;
            out << fmt::format("{} {} {:.2f} {:.3f} {:.3f} {:.3f} {:.3f} {:.2f}\n",
                               std::get<2>(key), t.matches, t.WinRate(), t.Mean(t.floors),
                               t.Mean(t.turns), t.Mean(t.kills), t.Mean(t.lost), t.Mean(t.ladder));
        }
        // gnuplot starts a new data set only after two blank lines; a single one would merely
        // break the line and put `index` out of step.
        out << "\n\n";
    }
}

void WriteKinds(const std::filesystem::path& path, const std::vector<MatchRow>& rows) {
    std::map<std::string, long> kinds;
    for (const MatchRow& r : rows) {
        for (const auto& [kind, count] : r.killsByKind)
            kinds[kind] += count;
    }
    auto out = Open(path);
    out << "# kind kills\n";
    for (const auto& [kind, count] : kinds)
        out << kind << ' ' << count << '\n';
}

std::string PlotScript(const std::map<Key, Tally>& tallies) {
    std::string series;
    const auto all = Series(tallies);
    // `column` is a by-rank.dat column counted from 1: 3 is the win percentage, 4 the floors, 8
    // the ladder change. Reordering WriteByRank's fields means changing the plot calls below. `i`
    // is the block number and also decides whether a comma is needed before the series.
    const auto plot = [&](const std::string& column) {
        std::string line = "plot ";
        for (size_t i = 0; i < all.size(); ++i) {
            line +=
                fmt::format("{}'by-rank.dat' index {} using 1:{} with linespoints title '{} {}'",
                            i ? ", " : "", i, column, all[i].first, all[i].second);
        }
        return line + "\n";
    };
    std::string gp =
        "set terminal pngcairo size 900,540 noenhanced\n"
        "set grid\nset key outside right\nset xlabel 'rank'\n"
        // Room about the points, so one rank or one value still spans an axis.
        "set offsets 0.5, 0.5, 1, 1\n";
    gp +=
        "set output 'win-rate.png'\nset title 'Win rate by rank'\nset ylabel 'wins (%)'\n"
        "set yrange [0:100]\n" +
        plot("3");
    gp +=
        "set output 'floors.png'\nset title 'Floors cleared by rank'\nset ylabel 'floors'\n"
        "set yrange [0:3]\n" +
        plot("4");
    // gnuplot settings last from plot to plot, so `set autoscale y` is needed to drop the 0 to 3
    // range of the floors plot, which would cut off losses and larger gains.
    gp +=
        "set output 'ladder-change.png'\nset title 'Expected ladder change a match by rank'\n"
        "set ylabel 'points (a rank is 100)'\nset autoscale y\n" +
        plot("8");
    // Here x is the row number (column 0) with the kind's name as its label, so the 'rank' label
    // is removed. Keep this plot last, or its turned labels and missing x label would carry over
    // to the next one.
    gp +=
        "set output 'kills-by-kind.png'\nset title 'Kills by kind'\nset ylabel 'kills'\n"
        "unset xlabel\nset style fill solid 0.6\nset boxwidth 0.7\nset yrange [0:*]\n"
        "set xtics rotate by -30\n"
        "plot 'kills-by-kind.dat' using 0:2:xtic(1) with boxes notitle\n";
    return gp;
}

}  // namespace

void SimReport::WriteSummary(std::ostream& out, const std::vector<MatchRow>& rows) {
    out << "# Simulated matches\n\n" << rows.size() << " matches.\n\n";
    out << "| world | bot | rank | matches | win % | floors | turns | kills | units lost | "
           "ladder change | stuck |\n";
    out << "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    // `+` in the ladder format shows the sign of gains as well as losses.
    for (const auto& [key, t] : ByRank(rows)) {
        out << fmt::format(
            "| {} | {} | {} | {} | {:.1f} | {:.2f} | {:.1f} | {:.1f} | {:.2f} | "
            "{:+.1f} | {} |\n",
            std::get<0>(key), std::get<1>(key), std::get<2>(key), t.matches, t.WinRate(),
            t.Mean(t.floors), t.Mean(t.turns), t.Mean(t.kills), t.Mean(t.lost), t.Mean(t.ladder),
            t.stuck);
    }
}

void SimReport::WritePlotData(const std::filesystem::path& dir, const std::vector<MatchRow>& rows) {
    const auto tallies = ByRank(rows);
    WriteByRank(dir / "by-rank.dat", tallies);
    WriteKinds(dir / "kills-by-kind.dat", rows);
    auto script = Open(dir / "plots.gp");
    script << PlotScript(tallies);
}

bool SimReport::DrawPlots(const std::filesystem::path& dir, const std::string& gnuplot,
                          std::ostream& log, const std::string& script) {
    // `command -v` succeeds only if the shell can find the program, so a machine without gnuplot
    // gets a line in the log and false, not an error.
    const std::string probe = "command -v '" + gnuplot + "' >/dev/null 2>&1";
    if (std::system(probe.c_str()) != 0) {
        log << "no " << gnuplot << ": plots skipped (the data and " << script << " are in "
            << dir.string() << ")\n";
        return false;
    }
    // The script names its data and images without a folder, so gnuplot has to be started from
    // inside `dir`.
    const std::string run = "cd '" + dir.string() + "' && '" + gnuplot + "' " + script;
    if (std::system(run.c_str()) != 0) {
        log << gnuplot << " failed on " << (dir / script).string() << ": plots skipped\n";
        return false;
    }
    return true;
}

void SimReport::WriteAll(const std::filesystem::path& dir, const std::vector<MatchRow>& rows) {
    // Must come first: opening a file for writing does not create its folder.
    std::filesystem::create_directories(dir);
    // These streams close when the function returns, so the files are complete before a caller
    // goes on to DrawPlots.
    auto csv = Open(dir / "matches.csv");
    MatchCsv::Write(csv, rows);
    auto summary = Open(dir / "summary.md");
    WriteSummary(summary, rows);
    WritePlotData(dir, rows);
}
