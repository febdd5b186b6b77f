/*
 * Turns the arguments into a SimOptions, starting from the struct's defaults and letting each
 * option overwrite its field, so the last of a repeated option wins. The first word may choose
 * merge or climb; after it come options with one value each, and for merge also bare words, kept
 * as folders. Small helpers read numbers, pairs and lists, and throw std::invalid_argument naming
 * the option at fault where a number is malformed. Rules that span several options are checked
 * once the whole line is read.
 */
#include "app/sim/SimOptions.h"

#include <charconv>
#include <stdexcept>

#include "app/sim/Bot.h"
#include "support/SeedText.h"

const char* const SimOptions::USAGE =
    "usage: torvane-sim [--bot NAME[,NAME...]] [--world light|dark|both] [--mode ranked]\n"
    "                   [--ranks A-B] [--matches N] [--threads N] [--seed S] [--shard K/N]\n"
    "                   [--out DIR] [--gnuplot PROGRAM]\n"
    "       torvane-sim merge --out DIR SHARD_DIR...\n"
    "       torvane-sim climb [--bot NAME] [--world light|dark] [--matches N] [--seed S]\n"
    "                   [--out DIR] [--gnuplot PROGRAM]\n"
    "bots: random, greedy, lookahead\n";

namespace {

// Accepts digits only, to the end of the text: "-3", "+3", "12k", "" and a number too large for 64
// bits all throw instead of wrapping or being cut short.
std::uint64_t Count(const std::string& option, const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        throw std::invalid_argument(option + " needs a whole number, not \"" + text + "\"");
    }
    return value;
}

// Splits at the first separator: "5-20" gives 5 and 20. In "1-2-3" the second half is "2-3", which
// Count refuses.
std::pair<std::uint64_t, std::uint64_t> Pair(const std::string& option, const std::string& text,
                                             char separator) {
    const auto at = text.find(separator);
    if (at == std::string::npos) {
        throw std::invalid_argument(option + " needs A" + separator + "B, not \"" + text + "\"");
    }
    return {Count(option, text.substr(0, at)), Count(option, text.substr(at + 1))};
}

std::vector<std::string> Words(const std::string& list) {
    std::vector<std::string> words;
    size_t start = 0;
    // `<=` keeps an empty word after a trailing comma: "a," gives "a" and "". When no comma is
    // left the word runs to the end, and `start` becomes size + 1, which ends the loop.
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        words.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return words;
}

}  // namespace

SimOptions SimOptions::Parse(const std::vector<std::string>& args) {
    SimOptions options;
    size_t i = 0;
    // The command counts only as the first argument; later on, "merge" is an ordinary bare word.
    if (!args.empty() && args[0] == "merge") {
        options.command = Command::Merge;
        ++i;
    } else if (!args.empty() && args[0] == "climb") {
        options.command = Command::Climb;
        options.plan.matches = 100;
        ++i;
    }
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help returns at once, so the arguments after it and the closing checks are not looked
        // at. A bad argument before it has already thrown.
        if (arg == "-h" || arg == "--help") {
            options.command = Command::Help;
            return options;
        }
        if (arg.empty() || arg.front() != '-') {
            if (options.command != Command::Merge) {
                throw std::invalid_argument("unexpected argument \"" + arg + "\"");
            }
            options.inputs.emplace_back(arg);
            continue;
        }
        // The next argument is taken as the value whatever it looks like, even with a leading
        // dash.
        if (i + 1 == args.size()) throw std::invalid_argument(arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--bot") {
            options.plan.bots = Words(value);
            for (const std::string& bot : options.plan.bots) {
                // Made only to learn whether the name is known, then dropped.
                if (!Bot::Make(bot, 0)) throw std::invalid_argument("no bot \"" + bot + "\"");
            }
        } else if (arg == "--world") {
            if (value == "light") {
                options.plan.worlds = {false};
            } else if (value == "dark") {
                options.plan.worlds = {true};
            } else if (value == "both") {
                options.plan.worlds = {false, true};
            } else {
                throw std::invalid_argument("the world is light, dark or both, not \"" + value +
                                            "\"");
            }
        } else if (arg == "--mode") {
            // The ladder moves in ranked matches only, so they are what is measured.
            if (value != "ranked") throw std::invalid_argument("only --mode ranked is simulated");
        } else if (arg == "--ranks") {
            const auto [first, last] = Pair(arg, value, '-');
            // Checked while still 64-bit, so the casts to int below cannot lose anything. A <= B
            // also keeps the number of ranks, by which SimPlan::SpecOf divides, at 1 or more.
            if (first < 1 || last < first || last > 1000) {
                throw std::invalid_argument("--ranks needs 1 <= A <= B");
            }
            options.plan.firstRank = static_cast<int>(first);
            options.plan.lastRank = static_cast<int>(last);
        } else if (arg == "--matches") {
            options.plan.matches = Count(arg, value);
        } else if (arg == "--threads") {
            const auto threads = Count(arg, value);
            if (threads < 1 || threads > 256) throw std::invalid_argument("--threads is 1 to 256");
            options.threads = static_cast<int>(threads);
        } else if (arg == "--seed") {
            const auto seed = SeedText::Parse(value);
            if (!seed) throw std::invalid_argument("--seed: " + SeedText::Problem(value));
            options.plan.seed = *seed;
        } else if (arg == "--shard") {
            const auto [k, n] = Pair(arg, value, '/');
            if (n < 1 || k < 1 || k > n) throw std::invalid_argument("--shard needs 1 <= K <= N");
            // Shards count from 1 on the command line and from 0 in the plan: "2/4" becomes shard
            // 1 of 4, which plays matches 1, 5, 9 and so on. N must not be 0, as SimPlan::Indices
            // steps by it.
            options.plan.shard = k - 1;
            options.plan.shards = n;
        } else if (arg == "--out") {
            options.out = value;
        } else if (arg == "--gnuplot") {
            options.gnuplot = value;
        } else {
            throw std::invalid_argument("unknown option " + arg);
        }
    }
    // RunClimb reads just the first bot and the first world, so a longer list is refused here
    // rather than cut silently.
    if (options.command == Command::Climb &&
        (options.plan.bots.size() != 1 || options.plan.worlds.size() != 1)) {
        throw std::invalid_argument("a climb is one bot on one world's ladder");
    }
    if (options.command == Command::Merge && options.inputs.empty()) {
        throw std::invalid_argument("merge needs the shards' folders");
    }
    return options;
}
