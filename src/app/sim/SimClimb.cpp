/*
 * Plays matches in sequence on one session, so each starts from the ladder the one before left,
 * then writes the rows and a gnuplot script to draw them. Because of that chain the matches cannot
 * be split among workers or shards.
 */
#include "app/sim/SimClimb.h"

#include <fstream>
#include <stdexcept>

#include "app/cli/GameSession.h"
#include "app/sim/BotMatch.h"
#include "app/sim/MatchCsv.h"
#include "app/sim/SimPlan.h"

std::vector<MatchRow> SimClimb::Run(const Options& options,
                                    const std::function<void(std::uint64_t)>& progress) {
    GameSession::Settings settings;
    settings.fast = true;
    // Shared by the whole climb: a session for each match would lose the ladder between them.
    GameSession session(settings);
    std::vector<MatchRow> rows;
    for (std::uint64_t i = 0; i < options.matches; ++i) {
        BotMatch::Spec spec;
        spec.match = i;
        spec.seed = SimPlan::SeedOf(options.seed, i);
        spec.dark = options.dark;
        // The first match sets rank 1 on the fresh store; the rest keep what the ladder says.
        spec.rank = i == 0 ? 1 : 0;
        spec.bot = options.bot;
        rows.push_back(BotMatch::Play(session, spec));
        if (progress) progress(i + 1);
    }
    return rows;
}

void SimClimb::Write(const std::filesystem::path& dir, const std::vector<MatchRow>& rows) {
    std::filesystem::create_directories(dir);
    std::ofstream csv(dir / "climb.csv");
    if (!csv) throw std::runtime_error("cannot write " + (dir / "climb.csv").string());
    MatchCsv::Write(csv, rows);
    std::ofstream gp(dir / "climb.gp");
    // Columns 14 and 15 are rank_after and value_after, so rank 3 with value 40 is drawn at 3.4,
    // and `skip 1` passes over the header. File names are relative, so gnuplot has to run inside
    // `dir`.
    gp << "set terminal pngcairo size 900,540 noenhanced\n"
          "set output 'climb.png'\nset grid\nset datafile separator ','\n"
          "set title 'A climb from rank 1'\nset xlabel 'match'\nset ylabel 'rank'\n"
          "plot 'climb.csv' skip 1 using 1:($14 + $15 / 100.0) with lines title 'ladder', "
          "'' skip 1 using 1:14 with steps title 'rank'\n";
}
