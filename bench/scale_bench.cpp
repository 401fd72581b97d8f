// The depot scaled up without rendering: tools/make_depot.py --copies N --context-per-copy
// writes N whole depots side by side, each running on its own game context, and each is played
// headless at a fixed step of 1/60 s. After 20 s of warm-up, 3,000 frames are timed:
//
//   Scale/copies:N   frame median and p99, and the median frame divided by the depots
//                    ("perDepot_ms") and by the passengers alive on average ("perPassenger_us")
//
// Flat per-depot and per-passenger figures mean the cost grows linearly with the depot.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/render/RenderHost.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "game/RegisterTypes.h"
#include "game/depot/PassengerView.h"
#include "tests/support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int WarmUpFrames = 1200;
constexpr int MeasuredFrames = 3000;

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * values.size()))];
}

void Scale(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    depot::testing::TempFolder folder("depot-scale-bench");
    const std::string assets = (folder / "assets").string();
    const std::string command = "python3 " + std::string(DEPOT_SOURCE_DIR) +
                                "/tools/make_depot.py --copies " + std::to_string(copies) +
                                " --context-per-copy --assets-out " + assets;
    if (std::system(command.c_str()) != 0) {
        state.SkipWithError("make_depot.py failed");
        return;
    }
    std::string error;
    auto host = engine::render::RenderHost::Create({nullptr, false, {1280, 720}, assets + "/shaders"},
                                                   error);
    std::unique_ptr<engine::core::Runtime> runtime;
    try {
        runtime = engine::runtime::RuntimeBuilder({.assets = assets,
                                                   .dataPath = (folder / "data").string(),
                                                   .version = "0.0.0",
                                                   .fixedStep = 1.0f / 60.0f,
                                                   .render = host.get()})
                      .Register(game::RegisterTypes)
                      .Build();
        runtime->GetSystem<engine::core::SceneManager>()->LoadScene(0);
    } catch (const engine::core::DataError& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    for (int i = 0; i < WarmUpFrames; ++i) {
        runtime->Frame();
    }
    std::vector<double> frameMs;
    std::vector<game::depot::PassengerView*> passengers;
    double passengerSum = 0.0;
    for (auto _ : state) {
        double seconds = 0.0;
        for (int i = 0; i < MeasuredFrames; ++i) {
            const auto start = Clock::now();
            runtime->Frame();
            const double frame = std::chrono::duration<double>(Clock::now() - start).count();
            seconds += frame;
            frameMs.push_back(frame * 1000.0);
            if (i % 60 == 0) {
                passengers.clear();
                engine::core::FindComponentsInScene(runtime->GetActiveScene(), passengers);
                passengerSum += static_cast<double>(passengers.size());
            }
        }
        state.SetIterationTime(seconds / MeasuredFrames);
    }
    const double median = Percentile(frameMs, 0.5);
    const double meanPassengers = passengerSum / (MeasuredFrames / 60.0);
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = Percentile(frameMs, 0.99);
    state.counters["passengers"] = meanPassengers;
    state.counters["perDepot_ms"] = median / copies;
    state.counters["perPassenger_us"] = meanPassengers > 0.0 ? median * 1000.0 / meanPassengers : 0.0;
    runtime.reset();
}

}  // namespace

BENCHMARK(Scale)
    ->ArgName("copies")
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Arg(64)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
