// torvane_soak [--minutes M] [--seed S] [--matches N]: random matches until the time or the
// count is up; exits 1 at the first broken rule, naming the match and the seed to replay it.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Soak.h"

namespace {

// Enough for several floors; a match that lasts longer adds little.
constexpr int MAX_ACTIONS = 400;

int Usage() {
    std::fprintf(stderr, "usage: torvane_soak [--minutes M] [--seed S] [--matches N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    double minutes = 1;
    std::uint64_t seed = 1;
    long maxMatches = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        char* end = nullptr;
        if (arg == "--minutes") {
            minutes = std::strtod(value, &end);
        } else if (arg == "--seed") {
            seed = std::strtoull(value, &end, 10);
        } else if (arg == "--matches") {
            maxMatches = std::strtol(value, &end, 10);
        } else {
            return Usage();
        }
        if (end == value || *end != '\0') return Usage();
    }

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::duration<double, std::ratio<60>>(minutes);
    // One match a seed, so a failing match replays alone from the seed it names.
    bool ok = true;
    long matches = 0, actions = 0, results = 0;
    while (Clock::now() < deadline && (maxMatches < 0 || matches < maxMatches)) {
        Soak soak(seed + static_cast<std::uint64_t>(matches));
        ok = soak.PlayMatch(MAX_ACTIONS, std::chrono::time_point_cast<Clock::duration>(deadline));
        ++matches;
        actions += soak.actions();
        results += soak.results();
        if (!ok) {
            std::fprintf(stderr, "soak: %s\n", soak.failure().c_str());
            break;
        }
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count() / 60;
    std::printf("soak: %ld matches, %ld results, %ld actions checked in %.1f min\n", matches,
                results, actions, elapsed);
    return ok ? 0 : 1;
}
