// Whole ranked matches played by each simulator bot, one engine a match, as torvane-sim plays
// them on each worker.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "app/sim/Bot.h"
#include "app/sim/BotMatch.h"
#include "app/sim/SimPlan.h"

namespace {

void BM_SimMatches(benchmark::State& state) {
    SimPlan plan;
    plan.bots = {Bot::Names()[static_cast<size_t>(state.range(0))]};
    plan.worlds = {false, true};
    state.SetLabel(plan.bots.front());
    // The same matches in every iteration: both worlds, ranks 1 to 30.
    constexpr std::uint64_t PER_ITERATION = 60;
    double matches = 0, turns = 0;
    for (auto _ : state) {
        for (std::uint64_t i = 0; i < PER_ITERATION; ++i) {
            const MatchRow row = BotMatch::PlayAlone(plan.SpecOf(i));
            benchmark::DoNotOptimize(row.turns);
            turns += row.turns;
        }
        matches += PER_ITERATION;
    }
    state.counters["matches"] = benchmark::Counter(matches, benchmark::Counter::kIsRate);
    state.counters["turns/match"] = turns / matches;
}
BENCHMARK(BM_SimMatches)->ArgName("bot")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
