/*
 * Takes the command line from arguments to exit status. Run parses the arguments and starts one
 * job: playing the plan's matches on workers, merging the tables of several shard folders, or a
 * climb. Playing and merging meet in Finish, which reports from the rows alone, so merged shards
 * go through the same reports as a single run. The jobs signal trouble by throwing, and only Run
 * turns that into a status: 2 for bad arguments, 1 for other failures.
 */
#include "app/sim/SimApp.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <fstream>
#include <ostream>
#include <stdexcept>

#include <fmt/format.h>

#include "app/sim/MatchCsv.h"
#include "app/sim/SimClimb.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SimReport.h"
#include "app/sim/SimWorkers.h"

namespace {

using Clock = std::chrono::steady_clock;

class ProgressBar {
  public:
    ProgressBar(std::ostream& err, bool shown) : err_(err), shown_(shown) {}

    // Redraws in place: the carriage return goes back to the start of the line, and the flush is
    // needed because no newline is written until the last match. A total of 0 leaves early, as it
    // is divided by below.
    void Show(std::uint64_t done, std::uint64_t total) {
        if (!shown_ || total == 0) return;
        constexpr int WIDTH = 40;
        // Rounds down, so the bar is full only at the end: 50 of 200 gives 10 marks, 199 of 200
        // gives 39.
        const int filled = static_cast<int>(WIDTH * done / total);
        err_ << fmt::format("\r[{}{}] {}/{} {:.0f} matches/s", std::string(filled, '#'),
                            std::string(WIDTH - filled, '.'), done, total, Rate(done))
             << std::flush;
        if (done == total) err_ << '\n';
    }
    // Works with the bar hidden too; RunMatches takes its closing figure from here.
    double Rate(std::uint64_t done) const {
        const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        return seconds > 0 ? static_cast<double>(done) / seconds : 0;
    }

  private:
    std::ostream& err_;
    bool shown_;
    // The clock starts when the bar is built, so build it just before the matches begin.
    Clock::time_point start_ = Clock::now();
};

std::vector<MatchRow> ReadShard(const std::filesystem::path& dir) {
    const auto path = dir / "matches.csv";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return MatchCsv::Read(in, path.string());
}

std::vector<MatchRow> Merged(const std::vector<std::filesystem::path>& dirs) {
    std::vector<MatchRow> rows;
    for (const auto& dir : dirs) {
        auto shard = ReadShard(dir);
        rows.insert(rows.end(), shard.begin(), shard.end());
    }
    // Each shard holds its own spread of match numbers, so joined tables are out of order. Sorting
    // restores match order and puts equal numbers side by side, which the check below relies on.
    std::sort(rows.begin(), rows.end(),
              [](const MatchRow& a, const MatchRow& b) { return a.match < b.match; });
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].match == rows[i - 1].match) {
            throw std::runtime_error(fmt::format("match {} is in two shards", rows[i].match));
        }
    }
    return rows;
}

void Finish(const SimOptions& options, const std::vector<MatchRow>& rows, std::ostream& out,
            std::ostream& err) {
    SimReport::WriteAll(options.out, rows);
    out << "wrote " << (options.out / "matches.csv").string() << " and "
        << (options.out / "summary.md").string() << '\n';
    // Plots are an extra: when they cannot be drawn the reason goes to `err` and the run still
    // succeeds.
    if (SimReport::DrawPlots(options.out, options.gnuplot, err)) {
        out << "plots in " << options.out.string() << '\n';
    }
}

int RunMatches(const SimOptions& options, std::ostream& out, std::ostream& err, bool bar) {
    ProgressBar progress(err, bar);
    const auto rows = SimWorkers::Run(
        options.plan, options.threads,
        [&](std::uint64_t done, std::uint64_t total) { progress.Show(done, total); });
    out << fmt::format("{} matches, {:.1f} a second on {} worker(s)\n", rows.size(),
                       progress.Rate(rows.size()), options.threads);
    Finish(options, rows, out, err);
    return 0;
}

int RunClimb(const SimOptions& options, std::ostream& out, std::ostream& err, bool bar) {
    SimClimb::Options climb;
    // SimOptions::Parse lets a climb through only with exactly one bot and one world, so the front
    // of each list is the whole of it.
    climb.bot = options.plan.bots.front();
    climb.dark = options.plan.worlds.front();
    climb.matches = options.plan.matches;
    climb.seed = options.plan.seed;
    ProgressBar progress(err, bar);
    const auto rows =
        SimClimb::Run(climb, [&](std::uint64_t done) { progress.Show(done, climb.matches); });
    SimClimb::Write(options.out, rows);
    // With no matches there is no last row, and the rank given is the starting one.
    out << "climbed to rank " << (rows.empty() ? 1 : rows.back().rankAfter) << " in " << rows.size()
        << " matches: " << (options.out / "climb.csv").string() << '\n';
    SimReport::DrawPlots(options.out, options.gnuplot, err, "climb.gp");
    return 0;
}

}  // namespace

int SimApp::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                bool progressBar) {
    try {
        const SimOptions options = SimOptions::Parse(args);
        switch (options.command) {
            case SimOptions::Command::Help:
                out << SimOptions::USAGE;
                return 0;
            case SimOptions::Command::Merge:
                Finish(options, Merged(options.inputs), out, err);
                return 0;
            case SimOptions::Command::Climb:
                return RunClimb(options, out, err, progressBar);
            case SimOptions::Command::Run:
                return RunMatches(options, out, err, progressBar);
        }
    } catch (const std::invalid_argument& problem) {
        // This handler must stay ahead of the std::exception one, its base class, or bad arguments
        // would end with status 1 and no usage text.
        err << "torvane-sim: " << problem.what() << '\n' << SimOptions::USAGE;
        return 2;
    } catch (const std::exception& error) {
        err << "torvane-sim: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
