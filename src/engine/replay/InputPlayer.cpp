/*
 * Replays a log on a feed of its own: each frame's events are applied to it and the result is
 * copied over the engine's feed. Play sets the frame in progress that Mark compares with, so it
 * has to run before the marks of that frame, and Finish after the last of them. The first mismatch
 * stays in parting_ and ends the comparing, while the inputs play on.
 */
#include "engine/replay/InputPlayer.h"

#include "engine/Engine.h"

namespace engine {

InputPlayer::InputPlayer(InputLog log, std::int64_t startFrame,
                         const std::vector<InputEvent>& start)
    : log_(std::move(log)), start_(startFrame) {
    for (const InputEvent& e : start)
        e.ApplyTo(feed_);
    // The start events set up what is held; a tap left by them would reach frame 1 as a new press.
    feed_.ForgetTaps();
}

void InputPlayer::BeforeInput(Engine& engine, InputFeed& feed) {
    for (int closes = Play(engine.time.frameCount, feed); closes > 0; --closes)
        engine.AskToClose();
}

int InputPlayer::Play(std::int64_t engineFrame, InputFeed& feed) {
    frame_ = engineFrame - start_;
    // Earlier frames can get no more marks, so one still unmatched there is a parting. This
    // frame's marks may yet come.
    CheckMarksUpTo(frame_ - 1);
    int closes = 0;
    const auto& frames = log_.frames();
    for (; nextFrame_ < frames.size() && frames[nextFrame_].frame <= frame_; ++nextFrame_) {
        for (const InputEvent& e : frames[nextFrame_].events) {
            e.ApplyTo(feed_);
            closes += e.kind == InputEvent::Kind::Close;
        }
    }
    feed = feed_;
    feed_.ForgetTaps();
    return closes;
}

void InputPlayer::CheckMarksUpTo(std::int64_t frame) {
    const auto& marks = log_.marks();
    if (parting_ || matched_ >= marks.size() || marks[matched_].frame > frame) return;
    parting_ = Parting{matched_, marks[matched_].text, ""};
}

bool InputPlayer::Mark(const std::string& text) {
    if (parting_) return false;
    const auto& marks = log_.marks();
    if (matched_ >= marks.size()) {
        parting_ = Parting{matched_, "", text};
    } else if (marks[matched_].frame != frame_ || marks[matched_].text != text) {
        parting_ = Parting{matched_, marks[matched_].text, text};
    } else {
        ++matched_;
    }
    return !parting_;
}

void InputPlayer::Finish() {
    CheckMarksUpTo(INT64_MAX);
}

std::int64_t InputPlayer::FramesToNextMark() const {
    const auto& marks = log_.marks();
    if (matched_ >= marks.size()) return 0;
    return std::max<std::int64_t>(marks[matched_].frame - frame_, 0);
}

}  // namespace engine
