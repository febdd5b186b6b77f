// A run's numbers depend on its command alone: not on the workers, the shards or the day.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/MatchCsv.h"
#include "app/sim/SimApp.h"

#ifndef TORVANE_BOT_MATCH_DIVISOR
// A build can define a larger divisor to play less. With 1 the count is 36; with 12 it is 36 / 12
// = 3, which is raised to 6. Six equals three bots times two worlds, and the table test expects
// every bot and both worlds to turn up.
#define TORVANE_BOT_MATCH_DIVISOR 1
#endif

namespace {

namespace fs = std::filesystem;

// A few dozen in the ordinary build; the sanitizers' build plays a handful.
const std::string MATCHES = std::to_string(std::max(36 / TORVANE_BOT_MATCH_DIVISOR, 6));
// Any divisor above 1 selects the smaller figure. FEW is text because it only goes onto a command
// line, while CLIMB is also compared with a row count.
const std::string FEW = TORVANE_BOT_MATCH_DIVISOR > 1 ? "2" : "4";
constexpr size_t CLIMB = TORVANE_BOT_MATCH_DIVISOR > 1 ? 3 : 8;

// A file that cannot be opened reads as an empty string, so a caller that must tell missing from
// equal has to check for emptiness.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shell's `command -v` succeeds only if gnuplot is on the path; its output is discarded.
bool HaveGnuplot() {
    return std::system("command -v gnuplot >/dev/null 2>&1") == 0;
}

class SimRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep tests that run at the same time in separate
        // directories. Process ids are reused, so leftovers under the same name are removed before
        // the test begins.
        root_ = fs::temp_directory_path() /
                ("torvane-sim-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Runs torvane-sim with `args` and `--out root/dir`; returns what it said on stderr.
    std::string Sim(const std::string& dir, std::vector<std::string> args) {
        args.push_back("--out");
        args.push_back((root_ / dir).string());
        std::ostringstream out, err;
        // This has to be an EXPECT: a fatal ASSERT returns without a value, which a function
        // returning a string cannot do. The test therefore goes on after a failed run.
        EXPECT_EQ(SimApp::Run(args, out, err, false), 0) << err.str();
        return err.str();
    }
    std::string Csv(const std::string& dir) { return ReadFile(root_ / dir / "matches.csv"); }

    // Only builds the argument list and runs nothing; the result is meant for Sim. The extra
    // arguments go last, after the settings that the compared runs share.
    std::vector<std::string> Run(std::vector<std::string> extra) {
        std::vector<std::string> args = {"--bot",     "random,greedy,lookahead",
                                         "--world",   "both",
                                         "--ranks",   "1-30",
                                         "--matches", MATCHES,
                                         "--seed",    "77"};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }

    fs::path root_;
};

}  // namespace

TEST_F(SimRunTest, TheSameCommandGivesTheSameTableForAnyNumberOfWorkersAndShards) {
    Sim("one", Run({"--threads", "1"}));
    Sim("again", Run({"--threads", "1"}));
    Sim("eight", Run({"--threads", "8"}));
    Sim("shard1", Run({"--threads", "2", "--shard", "1/2"}));
    // This shard names no thread count while the other asks for two, so the shards differ in
    // workers as well.
    Sim("shard2", Run({"--shard", "2/2"}));
    std::ostringstream out, err;
    // The shards are passed in reverse order, so the merged table can equal the single run only if
    // merge puts the rows in order itself.
    ASSERT_EQ(SimApp::Run({"merge", "--out", (root_ / "merged").string(),
                           (root_ / "shard2").string(), (root_ / "shard1").string()},
                          out, err, false),
              0)
        << err.str();

    const std::string whole = Csv("one");
    // Without this check, runs that wrote no table would all read as empty and count as equal.
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(Csv("again"), whole);
    EXPECT_EQ(Csv("eight"), whole);
    EXPECT_EQ(Csv("merged"), whole);
    // One shard alone must differ from the whole, or the split would have divided nothing.
    EXPECT_NE(Csv("shard1"), whole);
    EXPECT_EQ(ReadFile(root_ / "merged" / "summary.md"), ReadFile(root_ / "one" / "summary.md"));

    // Another seed plays other matches.
    Sim("other", {"--bot", "random,greedy,lookahead", "--world", "both", "--ranks", "1-30",
                  "--matches", MATCHES, "--seed", "78"});
    EXPECT_NE(Csv("other"), whole);
}

TEST_F(SimRunTest, TheTableHasARowAMatchWithEveryColumnAndASummaryByRank) {
    Sim("run", Run({"--threads", "3"}));
    std::istringstream in(Csv("run"));
    const auto rows = MatchCsv::Read(in, "matches.csv");
    // MATCHES is text for the command line, so the row count is turned into text as well.
    ASSERT_EQ(std::to_string(rows.size()), MATCHES);
    std::set<std::string> bots, worlds, results;
    for (size_t i = 0; i < rows.size(); ++i) {
        const MatchRow& r = rows[i];
        SCOPED_TRACE(MatchCsv::Row(r));
        // Rows are numbered from zero and stand in match order, whichever worker finished first.
        EXPECT_EQ(r.match, i);
        bots.insert(r.bot);
        worlds.insert(r.world);
        results.insert(r.result);
        EXPECT_EQ(r.mode, "ranked");
        EXPECT_EQ(r.rankBefore, r.rank);
        EXPECT_GE(r.rank, 1);
        EXPECT_LE(r.rank, 30);
        EXPECT_GE(r.floors, 0);
        EXPECT_LE(r.floors, 3);
        // Holds in both directions: three floors always mean a win, and any other result stops at
        // 0, 1 or 2.
        EXPECT_EQ(r.result == "win", r.floors == 3);
        EXPECT_GT(r.turns, 0);
        int byKind = 0;
        for (const auto& [kind, count] : r.killsByKind)
            byKind += count;
        // The counts by kind may add up to more than kills, but never to less, so the two are not
        // interchangeable.
        EXPECT_GE(byKind, r.kills);
        // A win never moves the ladder down, a loss never up.
        if (r.result == "win") {
            EXPECT_GE(r.LadderAfter(), r.LadderBefore());
        } else {
            EXPECT_LE(r.LadderAfter(), r.LadderBefore());
        }
    }
    EXPECT_EQ(bots, (std::set<std::string>{"random", "greedy", "lookahead"}));
    EXPECT_EQ(worlds, (std::set<std::string>{"light", "dark"}));
    EXPECT_EQ(results.count("stuck"), 0u);
    const std::string summary = ReadFile(root_ / "run" / "summary.md");
    // A summary row begins with world, bot and rank. Greedy is looked for at rank 1 in particular,
    // the look-ahead at any rank.
    EXPECT_NE(summary.find("| light | greedy | 1 |"), std::string::npos) << summary;
    EXPECT_NE(summary.find("| dark | lookahead |"), std::string::npos) << summary;
}

TEST_F(SimRunTest, WithGnuplotThePlotsAreDrawnAndWithoutItTheyAreSkippedWithAMessage) {
    const std::vector<std::string> plots = {"win-rate.png", "floors.png", "ladder-change.png",
                                            "kills-by-kind.png"};
    // A gnuplot that cannot be found is no error: Sim still expects exit code 0, and the table and
    // the plot script are both written.
    const std::string said = Sim("none", {"--matches", FEW, "--gnuplot", "no-such-gnuplot"});
    EXPECT_NE(said.find("plots skipped"), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(root_ / "none" / "matches.csv"));
    EXPECT_TRUE(fs::exists(root_ / "none" / "plots.gp"));
    for (const std::string& plot : plots)
        EXPECT_FALSE(fs::exists(root_ / "none" / plot)) << plot;

    // The skip comes after the half that needs no gnuplot, so that half is checked on every
    // machine.
    if (!HaveGnuplot()) GTEST_SKIP() << "gnuplot is not installed (scripts/bootstrap installs it)";
    // Nothing on stderr means that no plot was skipped.
    EXPECT_EQ(Sim("drawn", {"--matches", FEW, "--world", "both"}), "");
    for (const std::string& plot : plots) {
        SCOPED_TRACE(plot);
        const std::string png = ReadFile(root_ / "drawn" / plot);
        // A PNG begins with an eight-byte signature whose bytes 1 to 3 spell "PNG". The size comes
        // first, because a missing plot reads as empty and substr(1, 3) would throw on it.
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ(png.substr(1, 3), "PNG");
    }
}

TEST_F(SimRunTest, AClimbStartsAtRankOneAndEachMatchStartsWhereTheLastLeftTheLadder) {
    // A climb writes climb.csv instead of matches.csv. The missing gnuplot leaves the drawing out,
    // as this test looks only at the rows.
    Sim("climb", {"climb", "--bot", "greedy", "--matches", std::to_string(CLIMB), "--seed", "3",
                  "--gnuplot", "no-such-gnuplot"});
    std::istringstream in(ReadFile(root_ / "climb" / "climb.csv"));
    const auto rows = MatchCsv::Read(in, "climb.csv");
    // Fatal on a wrong count, because front() below needs at least one row.
    ASSERT_EQ(rows.size(), CLIMB);
    EXPECT_EQ(rows.front().rankBefore, 1);
    for (size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Rank and value must both carry over; a match that kept the rank but reset the progress
        // within it would break the chain.
        EXPECT_EQ(rows[i].rankBefore, rows[i - 1].rankAfter);
        EXPECT_EQ(rows[i].valueBefore, rows[i - 1].valueAfter);
    }
}

TEST_F(SimRunTest, AMistakenCommandSaysWhatIsWrongAndWritesNothing) {
    // Each row is wrong in one way: an unknown name, a range that runs backwards, a shard past the
    // last, no workers, a merge without inputs, or a climb asked to cover two worlds.
    const std::vector<std::vector<std::string>> cases = {
        {"--bot", "oracle"}, {"--world", "grey"},          {"--ranks", "5-2"},
        {"--shard", "3/2"},  {"--mode", "endless"},        {"--threads", "0"},
        {"merge"},           {"climb", "--world", "both"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front() + " " + args.back());
        std::ostringstream out, err;
        // Exit code 2 marks a mistaken command, apart from the 0 of a finished run.
        EXPECT_EQ(SimApp::Run(args, out, err, false), 2);
        EXPECT_NE(err.str().find("usage: torvane-sim"), std::string::npos) << err.str();
    }
    // No row passes --out, so this looks in the working directory, not under root_. No sim-out may
    // be there before the test starts.
    EXPECT_FALSE(fs::exists("sim-out"));
}
