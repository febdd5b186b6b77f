// Seeded bot matches, recorded as they are played and played back from their recordings: every
// one comes to the same board, state and stored values, in both worlds and every mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "app/cli/GameSession.h"
#include "app/cli/OutputFormat.h"
#include "app/cli/ReplaySession.h"
#include "app/cli/SceneQuery.h"
#include "app/cli/ScriptBot.h"
#include "match/MatchReplays.h"

#ifndef TORVANE_BOT_MATCH_DIVISOR
// A build may define a larger divisor; by 10, for example, it would play 100 matches instead of
// 1000.
#define TORVANE_BOT_MATCH_DIVISOR 1
#endif

namespace {

// The sanitizer build plays fewer matches: its matches are much slower.
constexpr int RECORDED_MATCHES = 1000 / TORVANE_BOT_MATCH_DIVISOR;
// Each shard steps through the seeds by this stride: with 1000 matches, shard 3 plays 3, 28, 53
// and so on up to 978.
constexpr int SHARDS = 25;
// With fewer matches than shards, the loop of the last shards would run zero times and pass
// without testing.
static_assert(RECORDED_MATCHES >= SHARDS, "every shard plays");

// Is the registered shelf from construction to destruction, and keeps just the latest recording
// handed to it.
class Shelf : public MatchReplays::Shelf {
  public:
    Shelf() { MatchReplays::SetShelf(this); }
    ~Shelf() override { MatchReplays::SetShelf(nullptr); }
    void Keep(const MatchRecording& recording, int) override { last = recording; }
    std::optional<MatchRecording> last;
};

struct Ending {
    std::vector<std::string> board;
    std::vector<std::string> state;
    engine::Prefs::Values store;
};

// `lastBoard` is used when the match has already left the scene and there is no board to read.
Ending EndOf(GameSession& session, const std::vector<std::string>& lastBoard) {
    engine::Engine& e = session.engine();
    const Board* board = SceneQuery(e).board();
    return {board ? OutputFormat::BoardRows(*board) : lastBoard, OutputFormat::State(e),
            e.prefs().values()};
}

class RecordedBotShard : public ::testing::TestWithParam<int> {};

TEST_P(RecordedBotShard, PlaysBackToTheSameEnd) {
    static const auto kinds = ScriptBot::AllMatches();
    for (int seed = GetParam(); seed < RECORDED_MATCHES; seed += SHARDS) {
        SCOPED_TRACE(seed);
        // Declared outside the block below, so it is still registered while the recording session
        // is being destroyed.
        Shelf shelf;
        Ending recorded;
        {
            GameSession::Settings settings;
            settings.fast = true;
            GameSession session(settings);
            ScriptBot bot(session, 5000 + static_cast<std::uint64_t>(seed));
            // The kinds take turns by seed, so neighbouring seeds play different ones.
            bot.Play(kinds[static_cast<size_t>(seed) % kinds.size()]);
            ASSERT_EQ(bot.error(), "");
            // Read before the session goes; the empty list marks a match that has no board left on
            // screen.
            recorded = EndOf(session, {});
        }
        ASSERT_TRUE(shelf.last);
        GameSession::Settings settings;
        settings.fast = true;
        GameSession session(settings);
        const auto outcome = ReplaySession::Play(session, *shelf.last);
        EXPECT_TRUE(outcome.ok()) << outcome.problem << " turn " << outcome.partedAt.value_or(0)
                                  << "\n"
                                  << shelf.last->Text();
        const Ending played = EndOf(session, outcome.finalBoard);
        EXPECT_EQ(played.state, recorded.state);
        EXPECT_EQ(played.store, recorded.store);
        // Without a board from the recorded run there is nothing to compare; state and store still
        // count.
        if (!recorded.board.empty()) {
            EXPECT_EQ(played.board, recorded.board);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RecordedBotShard, ::testing::Range(0, SHARDS));

}  // namespace
