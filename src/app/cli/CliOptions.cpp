/*
 * Walks the arguments once, left to right, and throws a CommandError at the first one it cannot
 * accept. An option with a value takes the next argument whatever it looks like, so "--prefs
 * --fast" names a file called "--fast". A repeated option keeps its last value, but a second
 * script is refused.
 */
#include "app/cli/CliOptions.h"

#include "app/cli/CommandError.h"
#include "support/SeedText.h"

CliOptions CliOptions::Parse(const std::vector<std::string>& args) {
    CliOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool last = i + 1 == args.size();
        if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else if (arg == "--prefs") {
            if (last) throw CommandError("--prefs needs a file");
            options.prefsFile = args[++i];
        } else if (arg == "--seed") {
            if (last) throw CommandError("--seed needs a number");
            const std::string& text = args[++i];
            options.seed = SeedText::Parse(text);
            if (!options.seed) throw CommandError("--seed: " + SeedText::Problem(text));
        } else if (arg == "--news-host") {
            if (last) throw CommandError("--news-host needs an address");
            options.newsHost = args[++i];
        } else if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--record") {
            if (last) throw CommandError("--record needs a file");
            options.recordFile = args[++i];
        } else if (arg == "--replay") {
            if (last) throw CommandError("--replay needs a file");
            options.replayFile = args[++i];
        } else if (arg.size() > 1 && arg.front() == '-') {
            // A lone "-" does not get here, since its size is 1; it is taken as a script name
            // below.
            throw CommandError("unknown option " + arg);
        } else if (options.script) {
            throw CommandError("only one script at a time");
        } else {
            options.script = arg;
        }
    }
    // Tested after the loop so that the order of the arguments does not matter. --prefs and --fast
    // may still go with a replay.
    if (options.replayFile &&
        (options.script || options.seed || options.recordFile || options.newsHost)) {
        throw CommandError(
            "--replay plays a recording: no script, --seed, --record or --news-host");
    }
    return options;
}
