// Whole matches played by the script bot through the runner, with the engine's fast clock
// and without it.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/cli/GameSession.h"
#include "app/cli/ScriptBot.h"

namespace {

void BM_BotMatches(benchmark::State& state) {
    GameSession::Settings settings;
    settings.fast = state.range(0) == 1;
    GameSession session(settings);
    const auto kinds = ScriptBot::AllMatches();
    // The same seeds in every iteration, so both clocks play the same matches.
    const std::uint64_t perIteration = 2 * kinds.size();
    double matches = 0, actions = 0;
    for (auto _ : state) {
        for (std::uint64_t seed = 0; seed < perIteration; ++seed) {
            ScriptBot bot(session, seed);
            bot.Play(kinds[seed % kinds.size()]);
            benchmark::DoNotOptimize(bot.output().size());
            actions += bot.actions();
        }
        matches += static_cast<double>(perIteration);
    }
    state.counters["matches"] = benchmark::Counter(matches, benchmark::Counter::kIsRate);
    state.counters["actions/match"] = actions / matches;
}
BENCHMARK(BM_BotMatches)->ArgName("fast")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
