/*
 * Applies the recorded input state, starts the match with the recorded settings, and steps frames
 * until the playback ends, parts from the recording or runs too long. A listener keeps boards
 * along the way, and the outcome is put together from them afterwards. What is needed later is
 * copied out before the recording is moved into the playback.
 */
#include "app/cli/ReplaySession.h"

#include "app/cli/GameSession.h"
#include "app/cli/OutputFormat.h"
#include "app/cli/SceneQuery.h"
#include "match/MatchReplays.h"
#include "match/MatchStart.h"

namespace {

// Keeps the boards a report needs.
class BoardWatch : public MatchReplays::Listener {
  public:
    // Each turn overwrites the board of its kind, so agreed holds the latest turn that matched.
    void TurnPlayed(std::size_t, bool matches, const Board& board) override {
        (matches ? agreed : parted) = OutputFormat::BoardRows(board);
    }
    void MatchLeaving(const Board& board) override { last = OutputFormat::BoardRows(board); }

    std::vector<std::string> agreed, parted, last;
};

// Back to recording however the playback ends.
struct PlaybackScope {
    ~PlaybackScope() { MatchReplays::Reset(); }
};

}  // namespace

ReplaySession::Outcome ReplaySession::Play(GameSession& session, MatchRecording recording) {
    engine::Engine& e = session.engine();
    Outcome outcome;
    outcome.turns = recording.turns();
    const std::int64_t lastFrame = recording.end.frame;
    const bool quit = recording.end.quit;
    // The feed as it was when the recorded match began, for the frames before it too.
    for (const engine::InputEvent& event : recording.opening.feed)
        event.ApplyTo(e.inputFeed);
    e.inputFeed.ForgetTaps();
    const MatchSettings settings = recording.opening.settings;

    PlaybackScope scope;
    BoardWatch boards;
    MatchReplays::Play(std::move(recording), &boards);
    MatchStart::Begin(e, settings);
    for (std::int64_t frame = 0; !MatchReplays::PlayedToTheEnd(); ++frame) {
        const engine::InputPlayer* player = MatchReplays::player();
        // The limit runs from the recorded last frame once there is a player, and from frame 0
        // until then, so a match that never starts cannot loop forever.
        if (player ? player->parting() || frame > lastFrame + START_FRAMES : frame > START_FRAMES) {
            break;
        }
        if (!session.Frame()) break;
    }
    if (quit) e.RunQuitSteps();
    outcome.problem = MatchReplays::FinishPlayback(e);
    const Board* board = SceneQuery(e).board();
    // Once the match has left its scene there may be no board, so the one kept as it left stands
    // in.
    outcome.finalBoard = board ? OutputFormat::BoardRows(*board) : boards.last;
    if (const engine::InputPlayer* player = MatchReplays::player(); player && player->parting()) {
        // Marks count from 0 and turns from 1, so mark 4 is turn 5.
        outcome.partedAt = player->parting()->mark + 1;
        outcome.agreedBoard = boards.agreed;
        outcome.partedBoard = boards.parted.empty() ? outcome.finalBoard : boards.parted;
    }
    return outcome;
}
