#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/replay/InputLog.h"
#include "engine/replay/InputTap.h"

namespace engine {

// Gives the game the frames of an InputLog again: on each frame it sets the feed to what the
// recording had there, whatever the devices said. The host marks its turns as it did while
// recording, and the player tells the first one that parts from the recording's.
class InputPlayer : public InputTap {
  public:
    // The first mark that differs: its place in the list, the recording's text (empty when
    // the recording had no more) and the one made in playback (empty when none came).
    struct Parting {
        std::size_t mark = 0;
        std::string recorded;
        std::string played;
    };

    // Frame 1 is the one after `startFrame`, the engine's frame count as playback starts;
    // `start` brings the feed to its state as the recording began.
    InputPlayer(InputLog log, std::int64_t startFrame, const std::vector<InputEvent>& start);

    void BeforeInput(Engine& engine, InputFeed& feed) override;
    bool HoldsDevices() const override { return true; }
    // Returns how many times the window was closed before this frame.
    int Play(std::int64_t engineFrame, InputFeed& feed);
    // A mark in the frame in progress; false once playback has parted from the recording.
    bool Mark(const std::string& text);
    // Playback has run its last frame: a mark the recording still has came too late.
    void Finish();

    std::int64_t frame() const { return frame_; }
    std::size_t marksMatched() const { return matched_; }
    const std::optional<Parting>& parting() const { return parting_; }
    // Frames from the one in progress to the recording's next mark; 0 when it has no more.
    std::int64_t FramesToNextMark() const;

  private:
    void CheckMarksUpTo(std::int64_t frame);

    InputLog log_;
    std::int64_t start_;
    std::int64_t frame_ = 0;
    std::size_t nextFrame_ = 0;
    std::size_t matched_ = 0;
    InputFeed feed_;
    std::optional<Parting> parting_;
};

}  // namespace engine
