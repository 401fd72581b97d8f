// The balance tool's simulation on the shipped definitions: simulated game hours per second of
// wall time for one run (continuous, and with a session pattern that quits and restarts the
// game through its save), and for a sweep of 100 values on every core.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "tools/balance/BalanceSimulation.h"
#include "tools/balance/GameAssets.h"
#include "tools/balance/Sweep.h"

namespace {

using namespace tools::balance;

const FacilitySet& Shipped() {
    static const GameAssets assets(std::filesystem::path(DEPOT_SOURCE_DIR) / "assets");
    static const FacilitySet facilities = assets.Load();
    return facilities;
}

void Report(benchmark::State& state, double seconds) {
    state.counters["game_hours_per_s"] =
        benchmark::Counter(seconds / 3600.0, benchmark::Counter::kIsRate);
}

// A new game to everything's maximum (about 10 hours of game time).
void BM_OneRunContinuous(benchmark::State& state) {
    const FacilitySet& facilities = Shipped();
    double seconds = 0.0;
    for (auto _ : state) {
        const RunRecord record = BalanceSimulation(facilities, {.seconds = 24 * 3600.0}).Run();
        seconds += record.time;
        benchmark::DoNotOptimize(record.money);
    }
    Report(state, seconds);
}
BENCHMARK(BM_OneRunContinuous)->Unit(benchmark::kMillisecond)->UseRealTime();

// A week of two short sessions a day: 14 quits and starts through the game's save.
void BM_OneRunSessions(benchmark::State& state) {
    const FacilitySet& facilities = Shipped();
    std::string error;
    const Sessions sessions = *Sessions::Parse("play 10m, away 8h, play 5m, away 16h", error);
    double seconds = 0.0;
    for (auto _ : state) {
        const RunRecord record =
            BalanceSimulation(facilities, {.sessions = sessions, .seconds = 7 * 24 * 3600.0})
                .Run();
        seconds += record.time;
        benchmark::DoNotOptimize(record.money);
    }
    Report(state, seconds);
}
BENCHMARK(BM_OneRunSessions)->Unit(benchmark::kMillisecond)->UseRealTime();

// 100 values of one factor, each a new game to everything's maximum, on every core.
void BM_Sweep100Values(benchmark::State& state) {
    const FacilitySet& facilities = Shipped();
    std::string error;
    const Sweep sweep = *Sweep::Parse("RedBus.UpgradeCostFactor=1.3:1.795:0.005", error);
    double seconds = 0.0;
    for (auto _ : state) {
        const auto results = sweep.Run(facilities, {.seconds = 48 * 3600.0}, 180.0);
        for (const Sweep::Result& result : results) {
            seconds += result.time;
        }
        state.counters["values"] = static_cast<double>(results.size());
    }
    Report(state, seconds);
}
BENCHMARK(BM_Sweep100Values)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
