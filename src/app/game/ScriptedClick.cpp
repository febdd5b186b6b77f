/*
 * Turns a command-line click such as 640,360@60 into x 640, y 360 and frame 60, reading three
 * fields in turn with one shared position; malformed text gives nullopt.
 */
#include "app/game/ScriptedClick.h"

#include <charconv>

namespace {

// A whole number from the digits at `text`, up to `stop` (or the end).
bool ReadNumber(const std::string& text, size_t& at, char stop, int& value) {
    const size_t end = stop ? text.find(stop, at) : text.size();
    if (end == std::string::npos || end == at) return false;
    const char* first = text.data() + at;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // The number must use up the whole field, so in 1,2,3@4 the second field, 2,3, is refused.
    if (ec != std::errc() || ptr != last || value < 0) return false;
    at = end + 1;
    return true;
}

}  // namespace

std::optional<ScriptedClick> ScriptedClick::Parse(const std::string& text) {
    if (text.find_first_not_of("0123456789,@") != std::string::npos) return std::nullopt;
    ScriptedClick click;
    size_t at = 0;
    if (!ReadNumber(text, at, ',', click.x) || !ReadNumber(text, at, '@', click.y) ||
        !ReadNumber(text, at, 0, click.frame) || click.frame < 1) {
        return std::nullopt;
    }
    return click;
}
