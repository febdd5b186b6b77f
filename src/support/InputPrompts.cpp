/*
 * Turns an action's bindings into the words a hint shows. For picks the path by the device last
 * used: a controller leads through PadWordOf to the table in PadWord, a keyboard collects names
 * with KeyWords and joins them with OrList. No finished prompt is stored, so each call reads the
 * bindings afresh.
 */
#include "support/InputPrompts.h"

#include <map>

std::string InputPrompts::KeyWord(const std::string& keyName) {
    return keyName == "Return" ? "Enter" : keyName;
}

// The second word of a pair is for the Shapes family, the first for every other one. A place
// missing from the table is returned unchanged.
std::string InputPrompts::PadWord(const std::string& place, engine::GlyphFamily family) {
    static const std::map<std::string, std::pair<const char*, const char*>> kWords = {
        {"A", {"A", "Cross"}},
        {"B", {"B", "Circle"}},
        {"X", {"X", "Square"}},
        {"Y", {"Y", "Triangle"}},
        {"Back", {"Back", "Share"}},
        {"Start", {"Start", "Options"}},
        {"LeftShoulder", {"LB", "L1"}},
        {"RightShoulder", {"RB", "R1"}},
        {"LeftStick", {"LS", "L3"}},
        {"RightStick", {"RS", "R3"}},
        {"DPadUp", {"DPad Up", "DPad Up"}},
        {"DPadDown", {"DPad Down", "DPad Down"}},
        {"DPadLeft", {"DPad Left", "DPad Left"}},
        {"DPadRight", {"DPad Right", "DPad Right"}},
    };
    const auto it = kWords.find(place);
    if (it == kWords.end()) return place;
    return family == engine::GlyphFamily::Shapes ? it->second.second : it->second.first;
}

std::vector<std::string> InputPrompts::KeyWords(const engine::InputBindings& bindings,
                                                engine::Action action) {
    std::vector<std::string> words;
    for (const std::string& key : bindings.Of(action).keys) {
        // An empty key name is skipped, or OrList would join it as a blank word.
        if (!key.empty()) words.push_back(KeyWord(key));
    }
    return words;
}

std::string InputPrompts::PadWordOf(const engine::InputBindings& bindings, engine::Action action,
                                    engine::GlyphFamily family) {
    const std::string& place = bindings.Of(action).padButton;
    return place.empty() ? "" : PadWord(place, family);
}

std::string InputPrompts::OrList(const std::vector<std::string>& words) {
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) {
        // With three words, i = 1 adds a comma and i = 2, the last, adds " or ".
        if (i > 0) out += i + 1 == words.size() ? " or " : ", ";
        out += words[i];
    }
    return out;
}

std::string InputPrompts::For(const engine::InputBindings& bindings,
                              const engine::LastDevice& device, engine::Action action) {
    if (device.controller()) return PadWordOf(bindings, action, device.family());
    return OrList(KeyWords(bindings, action));
}
