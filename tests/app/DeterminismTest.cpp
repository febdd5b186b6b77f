// The same inputs print the same game: whatever a script says besides its commands, however
// often a seed is played in one process, and with the fast clock or without it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/CliApp.h"
#include "app/cli/GameSession.h"
#include "app/cli/ScriptBot.h"

#ifndef TORVANE_BOT_MATCH_DIVISOR
#define TORVANE_BOT_MATCH_DIVISOR 1
#endif

namespace {

// The sanitizer build plays fewer matches: its matches are much slower.
constexpr int REPLAYED_MATCHES = 200 / TORVANE_BOT_MATCH_DIVISOR;
constexpr int FAST_MATCHES = 1000 / TORVANE_BOT_MATCH_DIVISOR;
// Each shard is a ctest case of its own, so ctest -j spreads the matches.
constexpr int REPLAY_SHARDS = 10;
constexpr int FAST_SHARDS = 25;
static_assert(REPLAYED_MATCHES >= REPLAY_SHARDS && FAST_MATCHES >= FAST_SHARDS,
              "every shard plays");

ScriptBot::Match KindFor(std::uint64_t seed) {
    static const auto all = ScriptBot::AllMatches();
    return all[seed % all.size()];
}

struct BotRun {
    std::string output;
    std::string script;
};

// A match in a session of its own.
BotRun PlayBot(std::uint64_t seed, bool fast) {
    GameSession::Settings settings;
    settings.fast = fast;
    GameSession session(settings);
    ScriptBot bot(session, seed);
    bot.Play(KindFor(seed));
    EXPECT_EQ(bot.error(), "") << "seed " << seed;
    return {bot.output(), bot.script()};
}

std::string RunCli(const std::string& script, std::vector<std::string> args = {}) {
    std::istringstream in(script);
    std::ostringstream out, err;
    EXPECT_EQ(CliApp::Run(args, in, out, err), 0) << err.str();
    return out.str();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The script with a comment before every line and an echo after every third.
std::string Annotated(const std::string& script) {
    std::istringstream in(script);
    std::string out;
    int n = 0;
    for (std::string line; std::getline(in, line); ++n) {
        out += "# note " + std::to_string(n) + "\n   #  indented\n\n" + line + "\n";
        if (n % 3 == 0) out += "echo ~~ marker " + std::to_string(n) + "\n";
    }
    return out;
}

std::string WithoutEchoes(const std::string& script) {
    std::istringstream in(script);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("echo")) out += line + '\n';
    }
    return out;
}

// The output with the lines the echoes printed taken out.
std::string WithoutEchoed(const std::string& output, const std::vector<std::string>& prefixes) {
    std::istringstream in(output);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        bool echoed = false;
        for (const std::string& prefix : prefixes)
            echoed = echoed || line.starts_with(prefix);
        if (!echoed) out += line + '\n';
    }
    return out;
}

// Empty when the texts are equal, else the first line where they part, so a failure over a
// whole match stays readable.
std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    std::istringstream left(a), right(b);
    std::string l, r;
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight) return "they differ only in a final line break";
        if (!moreLeft || !moreRight || l != r) {
            return "line " + std::to_string(line) + ": \"" + (moreLeft ? l : "(end)") +
                   "\" against \"" + (moreRight ? r : "(end)") + "\"";
        }
    }
}

class ReplayShard : public ::testing::TestWithParam<int> {};
class FastClockShard : public ::testing::TestWithParam<int> {};

}  // namespace

TEST(DeterminismTest, CommentsAndEchoesChangeNothingElse) {
    const std::string scenarios = std::string(TORVANE_SOURCE_DIR) + "/tests/scenarios/";
    struct Case {
        const char* name;
        std::string script;
        // What the match came to, so the case keeps its kills and its tweens.
        const char* shows;
    };
    const Case cases[] = {
        {"tutorial level", ReadFile(scenarios + "level01-win.txt"), "cleared the floor"},
        {"ranked, enemy phase", ReadFile(scenarios + "ranked-light-enemy-phase.txt"), "turns: 7"},
        {"timed endless run", PlayBot(14, false).script, "cleared the floor"},
        {"ranked match", PlayBot(0, false).script, "have fallen in battle"},
    };
    const std::vector<std::string> echoed = {"~~ marker", "> "};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string plain = RunCli(WithoutEchoes(c.script));
        EXPECT_NE(plain.find(c.shows), std::string::npos) << plain;
        EXPECT_EQ(FirstDifference(WithoutEchoed(RunCli(Annotated(c.script)), echoed), plain), "");
        EXPECT_EQ(FirstDifference(WithoutEchoed(RunCli(c.script), echoed), plain), "");
    }
}

TEST(DeterminismTest, TheBotsLinesThroughTheCommandLinePrintWhatTheBotPrinted) {
    for (std::uint64_t seed : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        const BotRun run = PlayBot(seed, false);
        EXPECT_EQ(FirstDifference(RunCli(run.script), run.output), "");
        EXPECT_EQ(FirstDifference(RunCli(run.script, {"--fast"}), run.output), "");
    }
}

TEST_P(ReplayShard, ASeedPlaysTheSameMatchTwice) {
    for (int seed = GetParam(); seed < REPLAYED_MATCHES; seed += REPLAY_SHARDS) {
        SCOPED_TRACE(seed);
        const auto s = static_cast<std::uint64_t>(seed);
        EXPECT_EQ(FirstDifference(PlayBot(s, false).output, PlayBot(s, false).output), "");
    }
}

TEST_P(FastClockShard, TheFastClockPrintsTheSameMatch) {
    for (int seed = GetParam(); seed < FAST_MATCHES; seed += FAST_SHARDS) {
        SCOPED_TRACE(seed);
        const std::uint64_t s = 1000 + static_cast<std::uint64_t>(seed);
        EXPECT_EQ(FirstDifference(PlayBot(s, true).output, PlayBot(s, false).output), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ReplayShard, ::testing::Range(0, REPLAY_SHARDS));
INSTANTIATE_TEST_SUITE_P(Seeds, FastClockShard, ::testing::Range(0, FAST_SHARDS));
