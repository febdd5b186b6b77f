/*
 * Plays a recording in the game window at a pace the viewer controls, then hands the match over to
 * the player. The constructor starts the playback and the match, after which Steps is asked for
 * the number of frames to run. It moves once from playing to ended, when the replay parts from its
 * recording or reaches its end, and from then on returns `due` unchanged.
 */
#include "app/game/ReplayViewer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "match/MatchReplays.h"
#include "match/MatchStart.h"
#include "support/PopupManager.h"
#include "support/UiFactory.h"

namespace {
// Above the board.
constexpr engine::Vec3 kStatusAt{-135, 335, 0};
constexpr float kFontSize = 17;
}  // namespace

ReplayViewer::ReplayViewer(engine::Engine& e, MatchRecording recording)
    : lastFrame_(recording.end.frame), turns_(recording.turns()) {
    for (const engine::InputEvent& event : recording.opening.feed)
        event.ApplyTo(e.inputFeed);
    e.inputFeed.ForgetTaps();
    // Copied before the recording is moved away on the next line, as the frame and turn counts
    // were.
    const MatchSettings settings = recording.opening.settings;
    MatchReplays::Play(std::move(recording));
    MatchStart::Begin(e, settings);
    engine::TextMesh* text = UiFactory::Text(e, "replayStatus", "", kStatusAt, kFontSize);
    e.DontDestroyOnLoad(&text->gameObject());
    statusText_ = text;
}

ReplayViewer::~ReplayViewer() {
    MatchReplays::Reset();
}

std::string ReplayViewer::status() const {
    if (ended_) return ending_;
    const engine::InputPlayer* player = MatchReplays::player();
    // Counts from 1 and stops at the total: of 12 turns, 0 matched shows 1, and 12 matched still
    // shows 12. It is 0 until there is a player.
    const std::size_t turn = player ? std::min(player->marksMatched() + 1, turns_) : 0;
    std::string text = "Replay: turn " + std::to_string(turn) + " of " + std::to_string(turns_);
    // A speed below 1 is shown as a fraction: 0.25 gives 1 / 0.25 = 4, so "1/4x".
    const float speed = pace_.speed();
    text += speed >= 1 ? ", " + std::to_string(static_cast<int>(speed)) + "x"
                       : ", 1/" + std::to_string(static_cast<int>(1 / speed)) + "x";
    if (pace_.paused()) text += ", paused";
    return text;
}

int ReplayViewer::Steps(engine::Engine& e, int due) {
    if (ended_) return due;
    const engine::InputPlayer* player = MatchReplays::player();
    // Until the match scene is up, the frames run as they come.
    if (!player) return due;
    if (player->parting()) {
        const std::string turn = std::to_string(player->parting()->mark + 1);
        End(e, "Replay parted at turn " + turn + ": your turn",
            "This replay parts from its recording at turn " + turn +
                ": the game no longer follows it. Play on from here; nothing is saved.");
        return due;
    }
    if (MatchReplays::PlayedToTheEnd()) {
        // Asked before End, which stops the playback.
        const std::string problem = MatchReplays::FinishPlayback(e);
        End(e, "Replay over: your turn",
            (problem.empty()
                 ? "The replay is over."
                 : "The replay is over, but it does not end as recorded (" + problem + ").") +
                std::string(" Play on from here; nothing is saved."));
        return due;
    }
    int frames = pace_.Frames(e.inputFeed, due, player->FramesToNextMark());
    // Never past the recorded end: with lastFrame_ 1000, frame 998 and a pace of 4, 2 frames run.
    frames = static_cast<int>(std::min<std::int64_t>(frames, lastFrame_ - player->frame()));
    if (statusText_) statusText_->text = status();
    return frames;
}

void ReplayViewer::End(engine::Engine& e, const std::string& status, const std::string& text) {
    MatchReplays::StopPlaying(e);
    ended_ = true;
    pace_.Stop();
    ending_ = status;
    if (statusText_) statusText_->text = ending_;
    // Over a popup of the match's own, the line at the top says it.
    if (e.activeScene() != "game") return;
    PopupManager* popups = PopupManager::Instance();
    if (!popups->HasOpenPopup()) popups->ShowPopupOneButton(text, nullptr, true);
}
