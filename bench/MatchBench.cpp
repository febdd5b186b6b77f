// Floor generation, a whole enemy phase, and one frame of the match scene during it.
#include <benchmark/benchmark.h>

#include <cmath>

#include "board/Actor.h"
#include "board/Board.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "match/Game.h"
#include "match/MatchStart.h"
#include "progress/PlaySettings.h"
#include "progress/SaveManager.h"
#include "screens/GameContent.h"
#include "support/Helpers.h"

namespace {

// A ranked Light World match at `rank`, past its fly-in.
struct Match {
    explicit Match(int rank, bool threatOverlay = true) {
        engine::LogEvents::SetEchoToStderr(false);
        Helpers::Seed(42);
        GameContent::Register(e, GameContent::DefaultAssetDir());
        PlaySettings::SetThreatOverlay(threatOverlay);
        SaveManager::SetInt("currentRank", rank);
        SaveManager::SetInt("currentRankValue", 0);
        MatchStart::Begin(e, MatchSettings(GameMode::Ranked, false));
        Frames(200);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            e.Step(1.0f / 60);
    }
    // Ends the player's turn by exhausting the band.
    void StartEnemyPhase() {
        for (const auto& ref : Board::Instance()->units) {
            if (ref && !ref->isEnemy) ref->exhausted = true;
        }
        Game* game = Game::Instance();
        game->gameOver = false;
        game->movesRemaining = 10;
        game->EndTurn();
    }
    engine::Engine e;
};

void BM_SetupBoard(benchmark::State& state) {
    Match match(static_cast<int>(state.range(0)));
    int attempts = 0, floors = 0;
    for (auto _ : state) {
        Game::Instance()->SetupFloor();
        state.PauseTiming();
        attempts += Board::Instance()->generationAttempts;
        ++floors;
        match.Frames(1);  // lets the old floor's actors go
        state.ResumeTiming();
    }
    state.counters["attempts/floor"] = static_cast<double>(attempts) / floors;
}
BENCHMARK(BM_SetupBoard)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_WholeEnemyPhase(benchmark::State& state) {
    Match match(10);
    for (auto _ : state) {
        state.PauseTiming();
        Game::Instance()->SetupFloor();
        match.Frames(200);
        state.ResumeTiming();
        match.StartEnemyPhase();
        while (Game::Instance()->isEnemyTurn)
            match.Frames(1);
    }
}
BENCHMARK(BM_WholeEnemyPhase)->Unit(benchmark::kMillisecond);

// One timed frame an iteration, always inside an enemy phase: when one ends, a new floor
// and a new phase are set up off the clock.
void FramesDuringEnemyPhase(benchmark::State& state, Match& match) {
    match.StartEnemyPhase();
    for (auto _ : state) {
        if (!Game::Instance()->isEnemyTurn) {
            state.PauseTiming();
            Game::Instance()->SetupFloor();
            match.Frames(200);
            match.StartEnemyPhase();
            state.ResumeTiming();
        }
        match.e.Step(1.0f / 60);
    }
}

void BM_FrameDuringEnemyPhase(benchmark::State& state) {
    Match match(10);
    FramesDuringEnemyPhase(state, match);
}
BENCHMARK(BM_FrameDuringEnemyPhase)->Unit(benchmark::kMicrosecond);

// The same frame with every type query scanning all components (0) or read from the type
// index (1).
void BM_FrameByTypeQueries(benchmark::State& state) {
    Match match(10);
    match.e.scanForTypes = state.range(0) == 0;
    FramesDuringEnemyPhase(state, match);
    state.counters["components"] = 0;
    state.counters["unstarted"] = static_cast<double>(match.e.unstartedCount());
    state.counters["updaters"] = static_cast<double>(match.e.updaterCount());
    for (const auto& object : match.e.objects())
        state.counters["components"] += static_cast<double>(object->components().size());
}
BENCHMARK(BM_FrameByTypeQueries)
    ->ArgName("indexed")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// One frame of the player's turn, with every threat drawn (1) or the overlay off (0).
void BM_FrameDuringPlayerTurn(benchmark::State& state) {
    Match match(10, state.range(0) == 1);
    for (auto _ : state)
        match.e.Step(1.0f / 60);
}
BENCHMARK(BM_FrameDuringPlayerTurn)
    ->ArgName("overlay")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// A frame of a match with the pointer gliding over the board, as a hand moves a mouse, with
// the match recorded (1) or not (0): what recording costs a frame.
void BM_FrameRecorded(benchmark::State& state) {
    Match match(10);
    if (state.range(0) == 0) match.e.inputTap = nullptr;
    float angle = 0;
    for (auto _ : state) {
        angle += 0.05f;
        match.e.inputFeed.SetPointer({505 + 260 * std::cos(angle), 360 + 260 * std::sin(angle)});
        match.e.Step(1.0f / 60);
    }
}
BENCHMARK(BM_FrameRecorded)
    ->ArgName("recorded")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
