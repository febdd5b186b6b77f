// The replay folder: the last recordings, those worth keeping, and the report of an error.
#include "match/ReplayStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/ScratchDir.h"
#include "app/cli/GameSession.h"
#include "app/cli/ReplaySession.h"
#include "app/cli/ScriptRunner.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TextFile.h"

namespace {

// A directory is listed in no set order, so the names are sorted. Their numbers are padded to four
// digits, which makes the first name the oldest recording and the last the newest.
std::vector<std::string> Names(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A Light World ranked recording with no error or best floor. Unless it is won, nothing marks it
// as worth keeping.
MatchRecording Ranked(bool won = false) {
    MatchRecording r;
    r.opening.settings = MatchSettings(GameMode::Ranked, false);
    r.won = won;
    return r;
}

class ReplayStoreTest : public ::testing::Test {
  protected:
    ReplayStoreTest() { engine::LogEvents::SetEchoToStderr(false); }

    // Keeps `count` recordings, the i-th made by `make`.
    void KeepMany(ReplayStore& store, int count, const std::function<MatchRecording(int)>& make) {
        // The index also serves as the match's id, so every recording counts as a different match.
        // In an empty folder the file numbers then run along with it.
        for (int i = 1; i <= count; ++i)
            store.Keep(make(i), i);
    }

    engine::Engine engine;
    ScratchDir dir{"torvane-replays"};
};

}  // namespace

// A name is built in a fixed order: the padded number, the mode or level, the clock, the world,
// then won, best and error where they apply. The endless case has all but the win, and so fixes
// the order of the rest.
TEST_F(ReplayStoreTest, NamesTellTheMatch) {
    struct Case {
        MatchSettings settings;
        bool won, best;
        std::string error;
        const char* name;
    };
    const Case cases[] = {
        {MatchSettings(GameMode::Ranked, false), false, false, "", "0007-ranked-light.replay"},
        {MatchSettings(GameMode::Ranked, true), true, false, "", "0007-ranked-dark-won.replay"},
        {MatchSettings(GameMode::Endless, true, true), false, true, "boom",
         "0007-endless-timed-dark-best-error.replay"},
        {MatchSettings::ForLevel(14), false, false, "boom", "0007-level-14-dark-error.replay"},
        {MatchSettings(GameMode::Placement, false), false, false, "",
         "0007-placement-light.replay"},
    };
    for (const Case& c : cases) {
        MatchRecording r;
        r.opening.settings = c.settings;
        r.won = c.won;
        r.bestFloor = c.best;
        r.error = c.error;
        EXPECT_EQ(ReplayStore::NameFor(r, 7), c.name);
    }
}

TEST_F(ReplayStoreTest, TheLastTwentyAreKeptAndTheOldestDropped) {
    ReplayStore store(dir / "replays");
    KeepMany(store, 25, [](int) { return Ranked(); });
    const auto names = Names(dir / "replays");
    // Of 25 recordings, numbers 1 to 5 are dropped and 6 to 25 remain.
    ASSERT_EQ(names.size(), 20u);
    EXPECT_EQ(names.front(), "0006-ranked-light.replay");
    EXPECT_EQ(names.back(), "0025-ranked-light.replay");
    // A new run numbers on from what is there.
    ReplayStore later(dir / "replays");
    // The id 1 was already used by the first store, yet this recording gets a file of its own,
    // number 26. An id ties recordings together within one store only, while the numbering goes by
    // the folder.
    later.Keep(Ranked(), 1);
    EXPECT_EQ(Names(dir / "replays").back(), "0026-ranked-light.replay");
}

TEST_F(ReplayStoreTest, ARecordingWorthKeepingStaysUnlessASettingSaysOtherwise) {
    auto make = [](int i) {
        // Recordings 2 and 3 are wins, 4 is a best floor and 5 has an error; the others are plain
        // losses.
        MatchRecording r = Ranked(i == 2 || i == 3);
        if (i == 4) {
            r.opening.settings = MatchSettings(GameMode::Endless, false);
            r.bestFloor = true;
        }
        if (i == 5) r.error = "boom";
        return r;
    };
    {
        ReplayStore store(dir / "kept");
        KeepMany(store, 30, make);
        const auto names = Names(dir / "kept");
        // The four marked recordings do not use up the limit of twenty. The plain ones that stay
        // are 11 to 30, and with the four that makes 24.
        EXPECT_EQ(names.size(), 24u);
        for (const char* kept :
             {"0002-ranked-light-won.replay", "0003-ranked-light-won.replay",
              "0004-endless-light-best.replay", "0005-ranked-light-error.replay"}) {
            EXPECT_NE(std::find(names.begin(), names.end(), kept), names.end()) << kept;
        }
    }
    // With this preference set the marked recordings age like the rest, so only 11 to 30 remain.
    // The second store has its own folder, so the files kept above do not count towards its limit.
    engine.prefs().SetInt(ReplayStore::DROP_KEPT_KEY, 1);
    ReplayStore store(dir / "dropped");
    KeepMany(store, 30, make);
    const auto names = Names(dir / "dropped");
    EXPECT_EQ(names.size(), 20u);
    EXPECT_EQ(names.front(), "0011-ranked-light.replay");
}

TEST_F(ReplayStoreTest, AMatchKeptTwiceHasOneFile) {
    ReplayStore store(dir / "replays");
    MatchRecording first = Ranked();
    first.error = "boom";
    store.Keep(first, 1);
    store.Keep(Ranked(), 2);
    MatchRecording last = Ranked(true);
    last.error = "boom";
    // Keeping match 1 again replaces its file, although the win changes the name from an error to
    // a won error. The number stays 0001 even though match 2 was written in between.
    store.Keep(last, 1);
    EXPECT_EQ(Names(dir / "replays"),
              (std::vector<std::string>{"0001-ranked-light-won-error.replay",
                                        "0002-ranked-light.replay"}));
}

TEST(ReplayErrorTest, AnErrorDuringAMatchKeepsItsRecordingAtOnceAndTheLogNamesIt) {
    engine::LogEvents::SetEchoToStderr(false);
    ScratchDir dir("torvane-replays");
    ReplayStore store(dir / "replays");
    // The shelf is given a pointer to a local store, so it must be cleared before this test ends.
    MatchReplays::SetShelf(&store);
    std::vector<std::string> logged;
    // The listener holds a reference to the local list and is unsubscribed below, before that list
    // goes out of scope.
    const int listener =
        engine::LogEvents::Subscribe([&](const std::string& text, const std::string&,
                                         engine::LogType) { logged.push_back(text); });
    const auto file = dir / "replays" / "0001-practice-light-error.replay";
    std::string early;
    {
        GameSession session(GameSession::Settings{});
        // Every call runs its lines on the same session, so the match continues from one script to
        // the next and the test can step in between them.
        auto run = [&](const std::string& lines) {
            std::istringstream in(lines);
            std::ostringstream out, err;
            EXPECT_EQ(ScriptRunner(session, out, err).Run(in), 0) << err.str();
        };
        run("seed 3\nstart practice light 2 Mage,Warrior\nclick 0 0\n");
        engine::LogEvents::Raise("the board lost a unit", "", engine::LogType::Error);
        // The error was raised between two scripts; this short wait gives the match time to run on
        // and store the recording.
        run("wait 0.1\n");
        // Kept while the match goes on, and said so.
        ASSERT_TRUE(std::filesystem::exists(file));
        EXPECT_NE(
            std::find(logged.begin(), logged.end(),
                      "The recording of this match, with its error, is kept as " + file.string()),
            logged.end());
        std::string error;
        // The file is read now because it is written again when the match ends, which would
        // replace this first version.
        early = engine::TextFile::Read(file, 1 << 20, error).value_or("");
        // These further steps make the final recording differ from the early one, as the last line
        // of the test expects.
        run("click 1 1\nwait 1\n");
    }
    MatchReplays::SetShelf(nullptr);
    engine::LogEvents::Unsubscribe(listener);
    EXPECT_EQ(Names(dir / "replays"), (std::vector<std::string>{file.filename().string()}));

    // The report, as first kept and as kept at the match's end, plays back.
    std::string error;
    for (const std::string& text : {early, *engine::TextFile::Read(file, 1 << 20, error)}) {
        MatchRecording recording;
        ASSERT_EQ(MatchRecording::Parse(text, recording), "");
        EXPECT_EQ(recording.error, "the board lost a unit");
        // Each text is played in a new session, so nothing left by the first playback can help the
        // second.
        GameSession session(GameSession::Settings{});
        EXPECT_TRUE(ReplaySession::Play(session, recording).ok());
    }
    EXPECT_NE(early, *engine::TextFile::Read(file, 1 << 20, error));
}
