#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the page's address asks for, as the window's command line does: ?level=N starts
// tutorial level N (1 to 24), ?ranked=light or dark a ranked match, ?seed=N seeds the game's
// random numbers; ?runner opens the script runner instead of a game. A value the window
// would refuse is left out, with a line in the browser's console.
struct PageOptions {
    std::optional<int> level;
    std::optional<std::string> rankedWorld;
    std::optional<std::uint64_t> seed;
    bool runner = false;

    // `query` is the address's search part, with or without its "?".
    static PageOptions Parse(const std::string& query);
};
