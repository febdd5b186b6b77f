/*
 * Holds one playback at a time in a single static state and decides, as each match scene starts,
 * whether the match is played back, recorded or neither. A queued recording becomes the playing
 * one at the next scene start, its inputs reach the engine through the input tap, and its board
 * and stored values are hashed when the scene is left or playback finishes. Those hashes are then
 * compared with the recording's ending.
 */
#include "match/MatchReplays.h"

#include "board/Board.h"
#include "engine/GameObject.h"
#include "match/MatchHash.h"
#include "match/MatchSeed.h"
#include "match/ReplayDirector.h"

namespace {

struct State {
    MatchReplays::Shelf* shelf = nullptr;
    // To play at the next match scene.
    std::optional<MatchRecording> pending;
    MatchReplays::Listener* listener = nullptr;
    // Played, or being played; after it nothing is recorded.
    std::unique_ptr<MatchRecording> playing;
    std::unique_ptr<engine::InputPlayer> player;
    // The played match's scene ended: its board and store then, as its recording's end has.
    bool left = false;
    std::optional<std::uint64_t> leftBoard;
    std::uint64_t leftStore = 0;
    int matches = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void MatchReplays::SetShelf(Shelf* shelf) {
    state().shelf = shelf;
}

MatchReplays::Shelf* MatchReplays::shelf() {
    return state().shelf;
}

void MatchReplays::Play(MatchRecording recording, Listener* listener) {
    // Reset clears the whole playback state, so it has to run before the new recording and
    // listener are stored.
    Reset();
    state().pending = std::move(recording);
    state().listener = listener;
}

void MatchReplays::Reset() {
    State& s = state();
    // The engine holds a plain pointer to the player, which would dangle once the state is
    // replaced below. A tap set by someone else is left in place.
    if (engine::Engine::HasCurrent() && s.player &&
        engine::Engine::Current().inputTap == s.player.get()) {
        engine::Engine::Current().inputTap = nullptr;
    }
    Shelf* shelf = s.shelf;
    const int matches = s.matches;
    s = State();
    s.shelf = shelf;
    s.matches = matches;
}

engine::InputPlayer* MatchReplays::player() {
    return state().player.get();
}

bool MatchReplays::PlayedToTheEnd() {
    const State& s = state();
    // A player is made only after its recording is in place, so testing the player is enough to
    // use both.
    return s.player && s.player->frame() >= s.playing->end.frame;
}

std::string MatchReplays::FinishPlayback(engine::Engine& e) {
    State& s = state();
    if (!s.player) return "the match did not start";
    s.player->Finish();
    // An empty answer does not by itself mean the runs agreed: a parting found earlier is left for
    // the caller to read from the player.
    if (s.player->parting()) return "";
    std::optional<std::uint64_t> board = s.leftBoard;
    std::uint64_t store = s.leftStore;
    // If the scene has already ended, the hashes taken at that moment count, since the live board
    // and store may have moved on.
    if (!s.left) {
        const Board* b = Board::GetPrivateInstance();
        board = b ? std::optional(MatchHash::Turn(*b)) : std::nullopt;
        store = MatchHash::Store(e.prefs().values());
    }
    // Compares presence as well as value: a missing board matches only a recording whose board is
    // "none".
    if (board != s.playing->end.board) return "the end: board differs";
    if (store != s.playing->end.store) return "the end: the stored values differ";
    return "";
}

void MatchReplays::StopPlaying(engine::Engine& e) {
    State& s = state();
    // Only the tap is removed; the player stays, so its frame and parting can still be read.
    if (s.player && e.inputTap == s.player.get()) e.inputTap = nullptr;
}

void MatchReplays::SceneStarting(engine::Engine& e) {
    State& s = state();
    if (s.pending) {
        s.playing = std::make_unique<MatchRecording>(std::move(*s.pending));
        s.pending.reset();
        // Applied first because it sets the engine's frame count, which the player takes as its
        // starting frame on the next line.
        s.playing->opening.Apply(e);
        s.player = std::make_unique<engine::InputPlayer>(s.playing->log, e.time.frameCount,
                                                         s.playing->opening.feed);
        e.inputTap = s.player.get();
        e.CreateObject("replayDirector")->AddComponent<ReplayDirector>()->BeginChecking();
        return;
    }
    if (s.playing) {
        // A match begun after a playback is neither recorded nor played.
        MatchSeed::Choose();
        return;
    }
    auto* director = e.CreateObject("replayDirector")->AddComponent<ReplayDirector>();
    director->BeginRecording(e, MatchOpening::Capture(e), ++s.matches);
}

void MatchReplays::MatchLeaving(engine::Engine& e, const Board* board) {
    State& s = state();
    // Only the first leaving counts, so a match begun after the playback cannot overwrite the
    // hashes to be compared.
    if (!s.player || s.left) return;
    s.left = true;
    s.leftBoard = board ? std::optional(MatchHash::Turn(*board)) : std::nullopt;
    s.leftStore = MatchHash::Store(e.prefs().values());
    if (s.listener && board) s.listener->MatchLeaving(*board);
}

void MatchReplays::TurnPlayed(std::size_t turn, bool matches, const Board& board) {
    if (Listener* listener = state().listener) listener->TurnPlayed(turn, matches, board);
}
