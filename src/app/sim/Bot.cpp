/*
 * Builds a bot from its name and passes the seed on to it.
 */
#include "app/sim/Bot.h"

#include "app/sim/GreedyBot.h"
#include "app/sim/LookaheadBot.h"
#include "app/sim/RandomBot.h"

const std::vector<std::string>& Bot::Names() {
    // Make compares against its own literals, so a new bot needs an entry in both places.
    static const std::vector<std::string> names = {"random", "greedy", "lookahead"};
    return names;
}

std::unique_ptr<Bot> Bot::Make(const std::string& name, std::uint64_t seed) {
    if (name == "random") return std::make_unique<RandomBot>(seed);
    if (name == "greedy") return std::make_unique<GreedyBot>(seed);
    if (name == "lookahead") return std::make_unique<LookaheadBot>(seed);
    return nullptr;
}
