/*
 * Keeps a recording as two lists, inputs grouped by frame and marks, and turns them into text
 * lines merged by frame. Add and AddMark append without sorting, so frames must come in rising
 * order: lastFrame reads the last entries and Lines merges both lists in one pass. ReadEvents goes
 * the other way, for the words of one input line.
 */
#include "engine/replay/InputLog.h"

#include <algorithm>

namespace engine {

void InputLog::Add(std::int64_t frame, InputEvent event) {
    // Events share an entry as long as their frame stays the same: frames 5, 5, 7 give two
    // entries.
    if (frames_.empty() || frames_.back().frame != frame) frames_.push_back({frame, {}});
    frames_.back().events.push_back(std::move(event));
}

void InputLog::AddMark(std::int64_t frame, std::string text) {
    marks_.push_back({frame, std::move(text)});
}

std::int64_t InputLog::lastFrame() const {
    const std::int64_t inputs = frames_.empty() ? 0 : frames_.back().frame;
    const std::int64_t marks = marks_.empty() ? 0 : marks_.back().frame;
    return std::max(inputs, marks);
}

std::vector<std::string> InputLog::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(frames_.size() + marks_.size());
    size_t mark = 0;
    auto marksUpTo = [&](std::int64_t frame) {
        for (; mark < marks_.size() && marks_[mark].frame <= frame; ++mark)
            lines.push_back(std::to_string(marks_[mark].frame) + " " + marks_[mark].text);
    };
    for (const Frame& f : frames_) {
        // Holds back this frame's own marks: inputs at 3 and marks at 2 and 3 come out as mark 2,
        // inputs 3, mark 3.
        marksUpTo(f.frame - 1);
        std::string line = std::to_string(f.frame);
        for (const InputEvent& e : f.events)
            line += " " + e.Text();
        lines.push_back(std::move(line));
    }
    marksUpTo(INT64_MAX);
    return lines;
}

bool InputLog::ReadEvents(std::string_view words, std::vector<InputEvent>& events) {
    size_t at = 0;
    while (at < words.size()) {
        if (words[at] == ' ') {
            ++at;
            continue;
        }
        const size_t end = std::min(words.find(' ', at), words.size());
        const auto event = InputEvent::Parse(words.substr(at, end - at));
        if (!event) return false;
        events.push_back(*event);
        at = end;
    }
    // Tests the caller's whole list, so a blank line gives false when that list was passed in
    // empty.
    return !events.empty();
}

}  // namespace engine
