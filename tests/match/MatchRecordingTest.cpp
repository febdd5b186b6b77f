// A recording as text: read back whole, however odd the stored values it starts from.
#include "match/MatchRecording.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "match/MatchHash.h"

// Fills a recording with values that text easily damages, writes it with Text, parses that into an
// empty recording and compares the two. The last check, that the parsed recording writes the same
// text again, also covers fields not compared one by one.
TEST(MatchRecordingTest, StoredValuesOfAnyShapeReadBackExactly) {
    MatchRecording r;
    r.gameVersion = "1.20";
    r.opening.settings = MatchSettings(GameMode::Practice, true);
    r.opening.settings.practicePlayerUnits = {ActorType::Barbarian, ActorType::Reaper};
    r.opening.settings.practiceRank = 12;
    r.opening.settings.menuToOpen = MenuToOpen::Bonus;
    // The largest 64-bit value would be lost if it were read as a signed or floating-point number.
    r.opening.seed = std::numeric_limits<std::uint64_t>::max();
    r.opening.clock = {123456, 2057.0166666666, 2057.01666, 2100.5, 0.25f};
    r.opening.tips = std::vector<int>{3, 0, 7};
    r.opening.shakes = 0x9E3779B97F4A7C15ull;
    r.opening.feed = {engine::InputEvent::PointerAt({426.66666f, 359.5f}),
                      engine::InputEvent::MouseButton(0, engine::InputEvent::Change::Press)};
    // The names and strings hold what could split or shorten a line of text: spaces, double
    // spaces, nothing at all, quotes, percent signs, tabs and line breaks. The floats include an
    // infinity and a NaN with bits of its own. A NaN is not even equal to itself, so the stores
    // are compared by hash.
    r.opening.store = {{"Screenmanager Resolution Width", 1920},
                       {"note", std::string("two  words")},
                       {"empty", std::string()},
                       {"percent", std::string("100% \"sure\"")},
                       {"lines", std::string("a\nb\r\tc")},
                       {"volume", 0.1f},
                       {"tiny", 1e-30f},
                       {"nothing", std::bit_cast<float>(0x7FC01234u)},
                       {"endless", -std::numeric_limits<float>::infinity()}};
    r.log.Add(4, engine::InputEvent::MouseButton(0, engine::InputEvent::Change::Release));
    r.log.AddMark(4, MatchRecording::TurnMark(1, 0xABCDEFull));
    // The board value is left out here. It must read back as absent, not as zero.
    r.end = {90, true, std::nullopt, 0x1234};
    r.won = true;
    r.error = "a bad thing: 50% gone";

    MatchRecording read;
    // Parse returns an empty string on success and the reason otherwise, so a failure here prints
    // what went wrong.
    ASSERT_EQ(MatchRecording::Parse(r.Text(), read), "");
    // Bit for bit, as the store's hash at the end reads them.
    EXPECT_EQ(MatchHash::Store(read.opening.store), MatchHash::Store(r.opening.store));
    EXPECT_EQ(read.opening.store.size(), r.opening.store.size());
    EXPECT_EQ(read.opening.seed, r.opening.seed);
    EXPECT_EQ(read.opening.clock.time, r.opening.clock.time);
    EXPECT_EQ(read.opening.clock.timeScale, r.opening.clock.timeScale);
    EXPECT_EQ(read.opening.tips, r.opening.tips);
    EXPECT_EQ(read.opening.shakes, r.opening.shakes);
    EXPECT_EQ(read.opening.settings.practicePlayerUnits, r.opening.settings.practicePlayerUnits);
    EXPECT_EQ(read.opening.settings.menuToOpen, MenuToOpen::Bonus);
    EXPECT_EQ(read.error, r.error);
    EXPECT_TRUE(read.won);
    EXPECT_TRUE(read.end.quit);
    EXPECT_FALSE(read.end.board);
    EXPECT_EQ(read.Text(), r.Text());
}

// Damages one spot of a valid text in each case and expects Parse to say what is wrong with it.
TEST(MatchRecordingTest, ALineThatCannotBeReadIsNamed) {
    MatchRecording r;
    r.gameVersion = "1.20";
    // This mark at frame 5 gives the first two cases a line to damage.
    r.log.AddMark(5, MatchRecording::TurnMark(1, 1));
    r.end.frame = 10;
    const std::string text = r.Text();
    struct Case {
        const char* name;
        std::string from, to, error;
    };
    // The first case renames turn 1 to 2, which fails because no turn came before it. The second
    // puts a line for frame 4 after the mark at frame 5 and leaves the rest of the old line behind
    // a '#'.
    const Case cases[] = {
        {"a turn out of order", " turn 1 ", " turn 2 ", "turn 2 comes after turn 0"},
        {"frames going back", "5 turn 1", "5 turn 1 0000000000000001\n4 m0+\n# ", "comes after"},
        {"a header line twice", "seed 0\n", "seed 0\nseed 1\n", "a second seed line"},
        {"a missing header line", "shakes ", "shaky ", "\"shaky\" is no line"},
        {"another game", "game 1.20", "game 0.9",
         "the recording was made by version 0.9 of the game; this is version 1.20"},
        {"a line after the end", "store 0000000000000000\n", "store 0000000000000000\n1 m0+\n",
         "a line after the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bad = text;
        const size_t at = bad.find(c.from);
        // If the text format changes and the searched part no longer occurs, the case stops here
        // instead of parsing an undamaged text.
        ASSERT_NE(at, std::string::npos);
        bad.replace(at, c.from.size(), c.to);
        MatchRecording read;
        const std::string error = MatchRecording::Parse(bad, read);
        // The expected error only has to be part of the message, so wording around it may change.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
