#pragma once

#include <string>
#include <vector>

#include "engine/input/InputBindings.h"
#include "engine/input/LastDevice.h"

// The words hints use for keys and controller buttons, after the bindings and the device last
// used: a keyboard shows the bound keys' names, a controller its own marks.
class InputPrompts {
  public:
    InputPrompts() = delete;

    // "Enter" for "Return"; other keys by their engine name.
    static std::string KeyWord(const std::string& keyName);
    // The mark on the button in that place: "A" or "Cross", "Start" or "Options".
    static std::string PadWord(const std::string& place, engine::GlyphFamily family);

    static std::vector<std::string> KeyWords(const engine::InputBindings& bindings,
                                             engine::Action action);
    // Empty when the action has no controller button.
    static std::string PadWordOf(const engine::InputBindings& bindings, engine::Action action,
                                 engine::GlyphFamily family);

    // "a", "a or b", "a, b or c".
    static std::string OrList(const std::vector<std::string>& words);

    // What presses the action on the device in hand: "Z or Enter", or "A".
    static std::string For(const engine::InputBindings& bindings, const engine::LastDevice& device,
                           engine::Action action);
};
