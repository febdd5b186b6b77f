// The seed on the match screen: shown, copied, and enough to start the same match again.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/GameSession.h"
#include "app/cli/ScriptRunner.h"
#include "engine/headless/HeadlessBackend.h"
#include "match/MatchSeed.h"

namespace {

// One session, driven by script lines.
struct Session {
    explicit Session(const GameSession::Settings& settings = {}) : session(settings) {}

    // Runs the lines to their end and returns what they printed. A nonzero exit code fails the
    // test with the script and its error text in the message. The session outlives the call, so a
    // later call carries on in the same match.
    std::string Lines(const std::string& lines) {
        std::istringstream in(lines);
        std::ostringstream out, err;
        EXPECT_EQ(ScriptRunner(session, out, err).Run(in), 0) << lines << err.str();
        return out.str();
    }
    // The seed label's text.
    std::string SeedShown() {
        std::istringstream texts(Lines("texts\n"));
        for (std::string line; std::getline(texts, line);) {
            // The prefix is 17 characters long, so "text: seedText | Seed 4242" yields "Seed
            // 4242". The prefix and the number have to change together.
            if (line.starts_with("text: seedText | ")) return line.substr(17);
        }
        // Without a seed label the result is empty, which fails the callers' comparisons.
        return "";
    }
    std::string Clipboard() {
        // The cast is to a reference, so a session on another backend throws std::bad_cast here.
        return dynamic_cast<engine::HeadlessBackend&>(session.engine().backend()).clipboardText();
    }

    GameSession session;
};

}  // namespace

TEST(SeedLabelTest, TheMatchShowsItsSeedAndTheButtonAndKeyCopyIt) {
    Session run;
    run.Lines("seed 4242\nstart practice light 3\n");
    EXPECT_EQ(run.SeedShown(), "Seed 4242");
    run.Lines("press seedCopyButton\n");
    // Only the number is copied, without the word "Seed", so it can follow `seed ` in a script
    // line as it is.
    EXPECT_EQ(run.Clipboard(), "4242");
    EXPECT_EQ(run.SeedShown(), "Seed 4242 copied");
    run.Lines("wait 2\n");
    EXPECT_EQ(run.SeedShown(), "Seed 4242");

    // The key C, as the window's keyboard gives it.
    run.session.engine().inputFeed.SetKey("C", true);
    run.session.Frame();
    run.session.engine().inputFeed.SetKey("C", false);
    run.session.Frame();
    EXPECT_EQ(run.SeedShown(), "Seed 4242 copied");
}

TEST(SeedLabelTest, AMatchBegunAfterAnotherHasASeedThatStartsItAgain) {
    struct Case {
        const char* name;
        // Starts the match again from the seed shown, as a player would.
        std::function<std::string(const std::string& seed)> again;
    };
    // No seed is named here, so a match begun by this line alone takes whatever seed the session
    // gives it.
    const std::string start = "start endless dark\n";
    const Case cases[] = {
        {"a seed line",
         [&](const std::string& seed) {
             Session run;
             return run.Lines("seed " + seed + "\n" + start + "board\n");
         }},
        {"the seed option",
         [&](const std::string& seed) {
             GameSession::Settings settings;
             settings.seed = std::stoull(seed);
             Session run(settings);
             return run.Lines(start + "board\n");
         }},
        {"the seed option and the menus",
         [&](const std::string& seed) {
             GameSession::Settings settings;
             settings.seed = std::stoull(seed);
             Session run(settings);
             return run.Lines("menu\npress bonusButton\npress darkEndlessButton\nwait 3\nboard\n");
         }},
    };
    // One session at a time: the game's single instances belong to the running one.
    std::string board, seed;
    {
        // The first match is left after a few inputs, so the second start happens in a session
        // that has already been played in.
        Session first;
        first.Lines("seed 5\nstart ranked light\nbutton 1\nclick 3 3\nsettle\n");
        board = first.Lines(start + "board\n");
        const std::string shown = first.SeedShown();
        // Checked before the cut below: substr(5) drops "Seed " and would throw on a shorter text.
        ASSERT_TRUE(shown.starts_with("Seed ")) << shown;
        seed = shown.substr(5);
        EXPECT_EQ(seed, std::to_string(MatchSeed::current()));
    }
    // The second match has a seed of its own; repeating the session's first seed would not bring
    // it back.
    EXPECT_NE(seed, "5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All the printed text is compared, so the extra seed and menu lines must add nothing to
        // the output.
        EXPECT_EQ(c.again(seed), board);
    }
}
