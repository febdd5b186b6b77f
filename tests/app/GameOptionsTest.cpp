/*
 * Checks how the window program's command line turns into options, an exit code and an error text,
 * and how its data folder is prepared. The option tests go through `Parse`, which runs the real
 * parser on a made-up argument list and collects what it wrote to stderr. Refused input has to
 * give no options, exit code 2 and, for most kinds of mistake, a message saying what was wanted.
 * The folder test works on real directories under the system's temporary folder.
 */
#include "app/game/GameOptions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game/DataDirCheck.h"

namespace {

struct Parsed {
    std::optional<GameOptions> options;
    int exitCode;
    std::string err;
};

// Puts a program name first, as `main` would receive it. The `argv` pointers lead into the strings
// of `args`, so `args` must not change once they are collected.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "torvane");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    int exitCode = 0;
    ::testing::internal::CaptureStderr();
    auto options = ParseGameOptions(static_cast<int>(argv.size()), argv.data(), exitCode);
    return {std::move(options), exitCode, ::testing::internal::GetCapturedStderr()};
}

}  // namespace

TEST(GameOptionsTest, SeedsAreDecimalAndFitSixtyFourBits) {
    struct Case {
        const char* text;
        std::optional<std::uint64_t> seed;
    };
    // Leading zeros do not mean octal: "010" is ten, not eight. The two long numbers are the
    // largest 64-bit value, which is taken, and the one after it, which must be refused rather
    // than wrap round to 0.
    const std::vector<Case> cases = {
        {"0", 0u},
        {"010", 10u},
        {"18446744073709551615", 18446744073709551615u},
        {"18446744073709551616", std::nullopt},
        {"-1", std::nullopt},
        {"+4", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Parsed parsed = Parse({"--seed", c.text});
        if (c.seed) {
            ASSERT_TRUE(parsed.options.has_value()) << parsed.err;
            EXPECT_EQ(parsed.options->seed, c.seed);
        } else {
            EXPECT_FALSE(parsed.options.has_value());
            EXPECT_EQ(parsed.exitCode, 2);
            EXPECT_NE(parsed.err.find("a seed is a whole number from 0 to 18446744073709551615"),
                      std::string::npos)
                << parsed.err;
        }
    }
}

TEST(GameOptionsTest, AWrongFrameCountSaysWhatIsWanted) {
    // Below the range, with a letter after the digits, and too large for an int.
    for (const char* text : {"0", "010x", "99999999999"}) {
        SCOPED_TRACE(text);
        const Parsed parsed = Parse({"--frames", text});
        EXPECT_FALSE(parsed.options.has_value());
        EXPECT_EQ(parsed.exitCode, 2);
        EXPECT_NE(parsed.err.find("a number of frames is a whole number from 1 to 2147483647"),
                  std::string::npos)
            << parsed.err;
        // The complaint has to stay short enough to read at a glance.
        EXPECT_LT(parsed.err.size(), 200u) << parsed.err;
    }
    const Parsed parsed = Parse({"--frames", "010"});
    ASSERT_TRUE(parsed.options.has_value()) << parsed.err;
    EXPECT_EQ(parsed.options->frames, 10);
}

TEST(GameOptionsTest, ClicksAreReadInTheOrderGiven) {
    // The click given first has the later frame, 200 against 1, so a parser that sorted clicks by
    // frame would fail here.
    const Parsed parsed =
        Parse({"--frames", "300", "--click", "640,495@200", "--click", "0,719@1"});
    ASSERT_TRUE(parsed.options.has_value()) << parsed.err;
    ASSERT_EQ(parsed.options->clicks.size(), 2u);
    const ScriptedClick& first = parsed.options->clicks[0];
    EXPECT_EQ(first.x, 640);
    EXPECT_EQ(first.y, 495);
    EXPECT_EQ(first.frame, 200);
    const ScriptedClick& second = parsed.options->clicks[1];
    EXPECT_EQ(second.x, 0);
    EXPECT_EQ(second.y, 719);
    EXPECT_EQ(second.frame, 1);
}

TEST(GameOptionsTest, AWrongClickSaysWhatIsWanted) {
    // In order: no frame, no Y, frame 0, a negative X, a space inside a number, a second frame, no
    // X, and a frame too large for an int.
    for (const char* text : {"640,495", "640@3", "640,495@0", "-1,2@3", "6 4,2@3", "1,2@3@4",
                             ",2@3", "1,2@99999999999"}) {
        SCOPED_TRACE(text);
        const Parsed parsed = Parse({"--frames", "10", "--click", text});
        EXPECT_FALSE(parsed.options.has_value());
        EXPECT_EQ(parsed.exitCode, 2);
        EXPECT_NE(parsed.err.find("a click is X,Y@FRAME"), std::string::npos) << parsed.err;
    }
    // A click needs a run of a set length, as a screenshot does.
    const Parsed parsed = Parse({"--click", "1,2@3"});
    EXPECT_FALSE(parsed.options.has_value());
    EXPECT_EQ(parsed.exitCode, 2);
}

TEST(GameOptionsTest, HelpEndsWellAndOtherMistakesWithTwo) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Help gives no options either, so only the exit code tells it from a mistake. Level and
    // ranked are each fine alone but exclude one another.
    const std::vector<Case> cases = {
        {{"--help"}, 0},           {{"--level", "25"}, 2},
        {{"--ranked", "grey"}, 2}, {{"--level", "3", "--ranked", "light"}, 2},
        {{"--bogus"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        ::testing::internal::CaptureStdout();
        const Parsed parsed = Parse(c.args);
        ::testing::internal::GetCapturedStdout();
        EXPECT_FALSE(parsed.options.has_value());
        EXPECT_EQ(parsed.exitCode, c.exitCode);
    }
}

TEST(GameOptionsTest, AReplayPlaysAloneWithoutAMatchOrASeedOfItsOwn) {
    const Parsed replay = Parse({"--replay", "match.replay", "--windowed"});
    ASSERT_TRUE(replay.options);
    EXPECT_EQ(replay.options->replay, "match.replay");
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--replay", "m.replay", "--level", "3"},
                                               {"--replay", "m.replay", "--ranked", "dark"},
                                               {"--replay", "m.replay", "--seed", "4"},
                                               {"--replay"}}) {
        // Traced by the last argument, since all of these lists begin with the same one. The last
        // list lacks the file name.
        SCOPED_TRACE(args.back());
        const Parsed p = Parse(args);
        EXPECT_FALSE(p.options);
        EXPECT_EQ(p.exitCode, 2);
        EXPECT_NE(p.err, "");
    }
}

TEST(DataDirCheckTest, AMissingFolderIsMadeAndAFileInTheWayIsRefused) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side out of each other's folder; the
    // removal below clears what an earlier process with the same id may have left.
    const fs::path root =
        fs::temp_directory_path() / ("torvane-data-dir-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "a-file") << "not a folder";
    struct Case {
        fs::path dir;
        bool usable;
    };
    // The order counts: the first case creates "new" inside the root, so by the second case the
    // root holds two entries, "new" and "a-file".
    const std::vector<Case> cases = {
        {root / "new" / "deeper", true},
        {root, true},
        {root / "a-file", false},
        {root / "a-file" / "below", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir.string());
        const auto problem = DataDirProblem(c.dir);
        EXPECT_EQ(!problem.has_value(), c.usable) << problem.value_or("");
        if (c.usable) {
            EXPECT_TRUE(fs::is_directory(c.dir));
            // A folder made on demand must be empty, so the check may leave no trial file behind
            // in it.
            EXPECT_EQ(std::distance(fs::directory_iterator(c.dir), fs::directory_iterator{}),
                      c.dir == root ? 2 : 0);
        }
    }
    fs::remove_all(root);
}
