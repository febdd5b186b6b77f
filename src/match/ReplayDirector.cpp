/*
 * Hooks one match into recording or playback checking, depending on which Begin method was called.
 * That call must come before Start, which subscribes to no turn events when neither mode is set.
 * While recording, BeforeInput passes each frame's input to the recorder and Turn adds board
 * hashes as marks. OnDestroy then hands the result to the shelf, or reports the last board of a
 * playback.
 */
#include "match/ReplayDirector.h"

#include <algorithm>

#include "board/Board.h"
#include "board/Constants.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "match/Game.h"
#include "match/MatchHash.h"
#include "match/MatchReplays.h"
#include "progress/RankLadder.h"
#include "support/Later.h"

namespace {

// A count as the store holds it; none yet is none at all.
int CountIn(const engine::Prefs::Values& values, const std::string& key) {
    // A missing key, a value that is not an int and a negative number all count as 0.
    const auto it = values.find(key);
    const int* value = it == values.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? std::max(*value, 0) : 0;
}

bool IsError(engine::LogType type) {
    return type == engine::LogType::Error || type == engine::LogType::Exception ||
           type == engine::LogType::Assert;
}

}  // namespace

void ReplayDirector::BeginRecording(engine::Engine& e, MatchOpening opening, int match) {
    draft_.gameVersion = Constants::VERSION_NUMBER;
    draft_.opening = std::move(opening);
    match_ = match;
    recorder_ =
        std::make_unique<engine::InputRecorder>(e.time.frameCount, e.inputFeed, e.closeRequests());
    // With a board up, a pointer move matters only when it changes the board point under the
    // pointer; sliding about within one cell does not. Before there is a board or map, every move
    // matters.
    recorder_->pointerMoveMatters = [](engine::Vec2 from, engine::Vec2 to) {
        const Board* board = Board::GetPrivateInstance();
        if (!board || !board->map) return true;
        return !(board->PointUnder(from) == board->PointUnder(to));
    };
    e.inputTap = this;
    logListener_ = engine::LogEvents::Subscribe(
        [this](const std::string& text, const std::string&, engine::LogType type) {
            // The flag is tested without the lock so later errors cost little. Two threads can
            // still both pass it, so the text is checked again under the lock and the first one
            // stays. The flag is raised last, so a frame that sees it finds the text in place.
            if (!IsError(type) || errorLogged_) return;
            std::lock_guard lock(errorMutex_);
            if (firstError_.empty()) firstError_ = text.empty() ? "error" : text;
            errorLogged_ = true;
        });
}

void ReplayDirector::BeforeInput(engine::Engine& e, engine::InputFeed& feed) {
    if (!recorder_) return;
    // Runs on the frame's own call, not on the thread that logged, and before this frame is
    // observed, so the report ends with the previous frame.
    if (errorLogged_ && !errorKept_) KeepErrorReport(e);
    recorder_->Observe(e.time.frameCount, feed, e.closeRequests());
}

void ReplayDirector::KeepErrorReport(engine::Engine& e) {
    // Set before the shelf is called, so an error logged while keeping the report cannot start
    // another one.
    errorKept_ = true;
    if (MatchReplays::Shelf* shelf = MatchReplays::shelf()) shelf->Keep(RecordingSoFar(e), match_);
}

void ReplayDirector::Start() {
    if (!recorder_ && !checking_) return;
    // The scene holds both by now.
    Board::Instance()->actionDone.AddListener(IfAlive(*this, &ReplayDirector::Turn));
    Game::Instance()->enemyPhaseEnded.AddListener(IfAlive(*this, &ReplayDirector::Turn));
}

void ReplayDirector::Turn() {
    const Board* board = Board::GetPrivateInstance();
    if (!board) return;
    const std::uint64_t hash = MatchHash::Turn(*board);
    if (recorder_) {
        // Turns count from 1: with four marks in the log, this one is turn 5. The playback side
        // below numbers its turns the same way, from the marks matched so far.
        recorder_->Mark(MatchRecording::TurnMark(recorder_->log().marks().size() + 1, hash));
        return;
    }
    engine::InputPlayer* player = MatchReplays::player();
    if (!checking_ || !player || player->parting()) return;
    const std::size_t turn = player->marksMatched() + 1;
    const bool matches = player->Mark(MatchRecording::TurnMark(turn, hash));
    MatchReplays::TurnPlayed(turn, matches, *board);
}

MatchRecording ReplayDirector::RecordingSoFar(engine::Engine& e) {
    // Works on a copy, since it can run twice in a match: at an error and again at the end.
    MatchRecording r = draft_;
    r.log = recorder_->log();
    r.end.frame = recorder_->frame();
    r.end.quit = e.quitting();
    if (const Board* board = Board::GetPrivateInstance()) r.end.board = MatchHash::Turn(*board);
    const auto& now = e.prefs().values();
    r.end.store = MatchHash::Store(now);
    const auto& start = r.opening.store;
    const MatchSettings& s = r.opening.settings;
    // The result is read from the store, not from the match: numWins at 7 in the opening and 8 now
    // means won. The endless floor is compared in the same way.
    r.won = s.RankedMatch() && CountIn(now, "numWins") > CountIn(start, "numWins");
    const std::string best = RankLadder::EndlessFloorKey(s.timed, s.darkWorld);
    r.bestFloor = s.gameMode == GameMode::Endless && CountIn(now, best) > CountIn(start, best);
    std::lock_guard lock(errorMutex_);
    r.error = firstError_;
    return r;
}

void ReplayDirector::OnDestroy() {
    engine::Engine& e = gameObject().engine();
    if (logListener_) engine::LogEvents::Unsubscribe(logListener_);
    logListener_ = 0;
    // Cleared only if it is still this object, so a tap installed by another director is not
    // removed.
    if (e.inputTap == this) e.inputTap = nullptr;
    if (recorder_) {
        if (MatchReplays::Shelf* shelf = MatchReplays::shelf()) {
            shelf->Keep(RecordingSoFar(e), match_);
        }
        recorder_.reset();
    }
    if (checking_) MatchReplays::MatchLeaving(e, Board::GetPrivateInstance());
}
