#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/replay/InputEvent.h"

namespace engine {

// What a recorder wrote down: the input events of each frame that had any, and the marks a
// host made along the way (the game's turns), each at the frame it came in. Frames count
// from 1, the first frame of the recording.
class InputLog {
  public:
    struct Frame {
        std::int64_t frame = 0;
        std::vector<InputEvent> events;
    };
    struct Mark {
        std::int64_t frame = 0;
        std::string text;
    };

    void Add(std::int64_t frame, InputEvent event);
    void AddMark(std::int64_t frame, std::string text);

    const std::vector<Frame>& frames() const { return frames_; }
    const std::vector<Mark>& marks() const { return marks_; }
    // The last frame with an input or a mark; 0 for an empty log.
    std::int64_t lastFrame() const;

    // "FRAME WORD WORD..." for the inputs and "FRAME TEXT" for the marks, in frame order; a
    // frame's inputs come before its marks, as they came before anything the frame did.
    std::vector<std::string> Lines() const;
    // The events of one input line, its frame number read already; false when a word is no
    // event.
    static bool ReadEvents(std::string_view words, std::vector<InputEvent>& events);

  private:
    std::vector<Frame> frames_;
    std::vector<Mark> marks_;
};

}  // namespace engine
