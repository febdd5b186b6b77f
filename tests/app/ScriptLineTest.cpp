/*
 * Checks the text layer of the command line without running a script: how one script line splits
 * into a command and typed arguments, how seconds become frames, and how program arguments become
 * CliOptions. A ScriptLine is built from raw text and judged when an accessor reads a word, so one
 * line can be good as an integer and bad as a time. Script words and program options that cannot
 * be used end in the same CommandError, which is why the tests for both stand together.
 */
#include "app/cli/ScriptLine.h"

#include <gtest/gtest.h>

#include <climits>

#include "app/cli/CliOptions.h"
#include "app/cli/CommandError.h"
#include "app/cli/GameSession.h"

TEST(ScriptLineTest, SplitsWordsAtRunsOfBlanks) {
    // The carriage return counts as a blank, so a script with Windows line ends reads the same:
    // otherwise the last argument would be "-1\r" and not a number.
    const ScriptLine line("  click\t 3   -1 \r");
    ASSERT_FALSE(line.IsBlankOrComment());
    EXPECT_EQ(line.command(), "click");
    ASSERT_EQ(line.argCount(), 2u);
    EXPECT_EQ(line.IntArg(0), 3);
    EXPECT_EQ(line.IntArg(1), -1);
}

TEST(ScriptLineTest, BlankAndCommentLinesDoNothing) {
    // "\t\r" is an empty line as a file with Windows line ends would give it. The mark may be
    // indented, but it must be the first thing that is not blank.
    for (const char* text : {"", "   ", "\t\r", "# a note", "   #indented note"}) {
        EXPECT_TRUE(ScriptLine(text).IsBlankOrComment()) << '"' << text << '"';
    }
    EXPECT_FALSE(ScriptLine("echo # not a note").IsBlankOrComment());
}

TEST(ScriptLineTest, RestOfLineKeepsInnerSpacing) {
    // RestAfterArgs(2) skips the command, two arguments and the blanks after them, then hands back
    // the text untouched. The double blanks inside and the one at the end are part of the value.
    const ScriptLine line("pref string playerName   Ada  of  the Hills ");
    EXPECT_EQ(line.RestAfterArgs(2), "Ada  of  the Hills ");
    EXPECT_EQ(ScriptLine("echo").RestAfterArgs(0), "");
    EXPECT_EQ(ScriptLine("press Main Menu").RestAfterArgs(0), "Main Menu");
}

TEST(ScriptLineTest, NumbersAreWholeWords) {
    struct Case {
        const char* word;
        bool isInt;
        bool isSeconds;
    };
    // The two flags differ where the readings part: "-2" is an integer but no time, while "1.5"
    // and "1e2" are times but no integers.
    const Case cases[] = {
        {"0", true, true},
        {"+4", true, true},
        {"-2", true, false},
        {"1.5", false, true},
        {"x", false, false},
        {"3x", false, false},
        {"1e2", false, true},
        {"nan", false, false},
        {"inf", false, false},
        {"-0.5", false, false},
        // Beyond a million seconds a wait is a slip of the keyboard.
        {"1000000", true, true},
        {"1000001", true, false},
        {"1e30", false, false},
    };
    for (const Case& c : cases) {
        const ScriptLine line(std::string("wait ") + c.word);
        // Both accessors read the same line object, so a failed integer reading must leave the
        // word fit to be read as seconds.
        if (c.isInt) {
            EXPECT_NO_THROW(line.IntArg(0)) << c.word;
        } else {
            EXPECT_THROW(line.IntArg(0), CommandError) << c.word;
        }
        if (c.isSeconds) {
            EXPECT_NO_THROW(line.SecondsArg(0)) << c.word;
        } else {
            EXPECT_THROW(line.SecondsArg(0), CommandError) << c.word;
        }
    }
    // EXPECT_THROW cannot see the text, so the exception is caught by hand. FAIL() is reached when
    // nothing was thrown.
    try {
        ScriptLine("click a 0").IntArg(0);
        FAIL();
    } catch (const CommandError& e) {
        EXPECT_STREQ(e.what(), "\"a\" is not a number");
    }
}

TEST(GameSessionTest, FramesForAnyTimeFitAnInt) {
    // At 60 frames a second 0.5 gives 30 and 1e6 gives 60000000. 1e9 would need 6e10 frames, more
    // than an int holds, so the count stops at INT_MAX. 3e38 times 60 is beyond a float as well
    // and must end at the same limit.
    const std::vector<std::pair<float, int>> cases = {
        {0.0f, 0}, {0.5f, 30}, {1e6f, 60000000}, {1e9f, INT_MAX}, {3e38f, INT_MAX}};
    for (const auto& [seconds, frames] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(GameSession::FramesFor(seconds), frames);
    }
}

TEST(ScriptLineTest, SeedsAreUnsigned) {
    // This is 2^64 - 1, the largest 64-bit value. One more is refused rather than cut down, and -1
    // is refused rather than wrapped round to this same number.
    EXPECT_EQ(ScriptLine("seed 18446744073709551615").UnsignedArg(0), 18446744073709551615u);
    EXPECT_THROW(ScriptLine("seed -1").UnsignedArg(0), CommandError);
    EXPECT_THROW(ScriptLine("seed 18446744073709551616").UnsignedArg(0), CommandError);
}

TEST(CliOptionsTest, ReadsPrefsSeedAndScript) {
    const CliOptions o = CliOptions::Parse({"--seed", "7", "--prefs", "p.json", "run.txt"});
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.prefsFile, "p.json");
    EXPECT_EQ(o.script, "run.txt");
    EXPECT_FALSE(CliOptions::Parse({}).script.has_value());
    EXPECT_EQ(CliOptions::Parse({"--news-host", "http://127.0.0.1:8123"}).newsHost,
              "http://127.0.0.1:8123");
    EXPECT_FALSE(CliOptions::Parse({}).newsHost.has_value());
    // Decimal, as torvane reads it, never octal.
    EXPECT_EQ(CliOptions::Parse({"--seed", "010"}).seed, 10u);
    EXPECT_TRUE(CliOptions::Parse({"--fast", "run.txt"}).fast);
    // --fast takes no value: the word after it is still the script.
    EXPECT_EQ(CliOptions::Parse({"--fast", "run.txt"}).script, "run.txt");
    EXPECT_FALSE(CliOptions::Parse({"run.txt"}).fast);
}

TEST(CliOptionsTest, ReadsARecordingToMakeOrToPlay) {
    const CliOptions record = CliOptions::Parse({"--record", "last.replay", "run.txt"});
    EXPECT_EQ(record.recordFile, "last.replay");
    EXPECT_EQ(record.script, "run.txt");
    const CliOptions replay = CliOptions::Parse({"--replay", "last.replay", "--prefs", "p.json"});
    EXPECT_EQ(replay.replayFile, "last.replay");
    EXPECT_EQ(replay.prefsFile, "p.json");
    EXPECT_FALSE(replay.script);
    // The first two lack their file name. The others join --replay with a script, a seed or a
    // recording to make, though --prefs beside it is accepted above.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--record"},
                                               {"--replay"},
                                               {"--replay", "a.replay", "run.txt"},
                                               {"--replay", "a.replay", "--seed", "3"},
                                               {"--replay", "a.replay", "--record", "b.replay"}}) {
        EXPECT_THROW(CliOptions::Parse(args), CommandError) << args.size();
    }
}

TEST(CliOptionsTest, RejectsWhatItCannotUse) {
    // A seed here is digits alone: "+4" is refused, though IntArg takes it in a script line.
    // "--fast=1" and "--fastClock" show that an option must match as a whole word, and the last
    // case that a second script is not accepted.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--seed"},
                                               {"--seed", "x"},
                                               {"--seed", "-1"},
                                               {"--seed", "+4"},
                                               {"--seed", "18446744073709551616"},
                                               {"--prefs"},
                                               {"--news-host"},
                                               {"--fast=1"},
                                               {"--fastClock"},
                                               {"a.txt", "b.txt"}}) {
        EXPECT_THROW(CliOptions::Parse(args), CommandError) << args.front();
    }
}
