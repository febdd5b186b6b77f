#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/replay/InputLog.h"
#include "engine/replay/InputTap.h"

namespace engine {

// Writes down the input feed frame by frame, as changes: what a player would have to do to
// the feed to give the game the same frames again (InputPlayer does it).
class InputRecorder : public InputTap {
  public:
    // Frame 1 is the one after `startFrame`, the engine's frame count as the recording
    // starts; `start` is the feed then, and `closeRequests` the engine's count of them.
    InputRecorder(std::int64_t startFrame, const InputFeed& start, std::uint64_t closeRequests = 0);

    // Whether the game would read the pointer at `to` differently from the pointer where the
    // recording has it, at `from`. A pointer that wanders over one cell matters to nothing but
    // the eye, and writing down every step of it would make a recording many times larger.
    // Unset: every move is written. Moves while a button is down are always written.
    std::function<bool(Vec2 from, Vec2 to)> pointerMoveMatters;

    void BeforeInput(Engine& engine, InputFeed& feed) override;
    // `closeRequests`: the engine's count of window closes so far.
    void Observe(std::int64_t engineFrame, const InputFeed& feed, std::uint64_t closeRequests = 0);
    // A mark in the frame in progress.
    void Mark(std::string text);

    // The frame in progress; 0 before the first.
    std::int64_t frame() const { return frame_; }
    const InputLog& log() const { return log_; }
    // Events that give an empty feed the held state of `feed`: its pointer, its buttons,
    // keys and axes that are down.
    static std::vector<InputEvent> StateOf(const InputFeed& feed);

  private:
    void Diff(InputEvent::Kind kind, std::set<std::string>& held, const std::set<std::string>& now,
              const std::set<std::string>& taps);

    std::int64_t start_;
    std::int64_t frame_ = 0;
    InputLog log_;
    Vec2 pointer_;
    bool buttons_[2] = {false, false};
    std::set<std::string> keys_, virtualButtons_;
    std::map<std::string, float> axes_;
    std::uint64_t closeRequests_;
};

}  // namespace engine
