/*
 * Turns the query part of a page address into start options. The query is first split into a map
 * of names and texts, then each known name is checked on its own, so one refused value leaves the
 * others in force. Unknown names are ignored without a message.
 */
#include "app/web/PageOptions.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <string_view>

#include "support/SeedText.h"

namespace {

// The refusal text in Parse spells this range out, so the two have to change together.
constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 24;

// The names and values of a query, undecoded: none of ours needs escapes.
std::map<std::string, std::string> Fields(std::string_view query) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    std::map<std::string, std::string> fields;
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view field = query.substr(0, amp);
        const auto eq = field.find('=');
        if (!field.empty()) {
            // emplace keeps the first of a repeated name: "level=3&level=5" gives 3. A name
            // without "=" gets an empty text.
            fields.emplace(std::string(field.substr(0, eq)),
                           eq == std::string_view::npos ? "" : std::string(field.substr(eq + 1)));
        }
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return fields;
}

void Refuse(const std::string& name, const std::string& value, const std::string& why) {
    std::fprintf(stderr, "torvane: ?%s=%s is left out: %s\n", name.c_str(), value.c_str(),
                 why.c_str());
}

}  // namespace

PageOptions PageOptions::Parse(const std::string& query) {
    PageOptions options;
    const auto fields = Fields(query);
    // Presence alone counts, so "runner=0" opens the runner as well.
    options.runner = fields.contains("runner");
    if (const auto it = fields.find("level"); it != fields.end()) {
        int level = 0;
        const std::string& text = it->second;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
        // The number must fill the whole text: "12x" stops at the x and is refused, as are "25",
        // which is past the last level, and a number too large for int. "07" passes as 7.
        if (ec == std::errc() && end == text.data() + text.size() && !text.empty() &&
            text.front() != '-' && level >= kFirstLevel && level <= kLastLevel) {
            options.level = level;
        } else {
            Refuse("level", text, "a tutorial level is a number from 1 to 24");
        }
    }
    if (const auto it = fields.find("ranked"); it != fields.end()) {
        if (it->second == "light" || it->second == "dark") {
            options.rankedWorld = it->second;
        } else {
            Refuse("ranked", it->second, "a world is light or dark");
        }
    }
    if (const auto it = fields.find("seed"); it != fields.end()) {
        options.seed = SeedText::Parse(it->second);
        if (!options.seed) Refuse("seed", it->second, SeedText::Problem(it->second));
    }
    return options;
}
