// The developer cheat menu and its overlays, on the shipped depot built as `depot --cheats`
// builds it:
//
//   RegisterGameCheats   the game context's cheat classes registered and unregistered (the
//                        game page's references, groups and instance), as each game scene start
//                        and end does
//   MenuCost             a frame of the depot rendered offscreen at 1280x720 with the menu open
//                        on the game's page, against the same frame with it closed
//   OverlayCost/...      the same frame with an overlay on, against it off
//
// Both alternate batches of 60 frames off and on: "on_ms" and "off_ms" are their frame times,
// "ratio" the one over the other, and the "cpu" figures the same for the main thread's CPU time
// (steadier on a shared machine, and without the software renderer's threads); the time
// reported is the "on" frame's.
//
// Frames count heap allocations too ("allocsPerFrame").
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/AllocationCounter.h"
#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/render/RenderHost.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "framework/cheats/CheatRegistry.h"
#include "framework/cheats/CheatService.h"
#include "framework/cheats/binding/CheatConfiguration.h"
#include "framework/cheats/views/CheatButtonView.h"
#include "framework/cheats/views/CheatMainPageView.h"
#include "framework/cheats/views/CheatScreenView.h"
#include "game/RegisterTypes.h"
#include "game/context/GameCheatsService.h"
#include "tests/support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

// The CPU time of the calling thread: the frame's own work, without the software renderer's
// worker threads or other programs on the machine.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
using framework::cheats::views::CheatScreenView;

constexpr int WarmUpFrames = 300;
constexpr int BatchFrames = 60;

// The depot with the cheat menu, rendered offscreen, started with the menu hidden and both
// overlays off, as a developer who switched them off has it.
class CheatGame {
public:
    CheatGame() {
        const std::string assets = std::string(DEPOT_SOURCE_DIR) + "/assets";
        std::filesystem::create_directories(_data / "data");
        std::ofstream(_data / "data/prefs.json") << R"({
  "@cheats_show_on_start": {"type": "int", "value": 0},
  "PerfMonitorEnabled": {"type": "int", "value": 0},
  "TidalEnabled": {"type": "int", "value": 0}
})";
        std::string error;
        _host = engine::render::RenderHost::Create(
            {nullptr, true, {1280, 720}, assets + "/shaders"}, error);
        if (!_host) {
            std::fprintf(stderr, "cheats_bench: %s\n", error.c_str());
            return;
        }
        try {
            _runtime = engine::runtime::RuntimeBuilder({.assets = assets,
                                                        .dataPath = (_data / "data").string(),
                                                        .version = "0.0.0",
                                                        .fixedStep = 1.0f / 60.0f,
                                                        .render = _host.get()})
                           .Register(game::RegisterTypes)
                           .Build();
            framework::cheats::binding::CheatConfiguration::Of(*_runtime).EnableMenu();
            _open = _runtime->GetSystem<engine::core::SceneManager>()->LoadScene(0);
        } catch (const engine::core::DataError& failure) {
            std::fprintf(stderr, "cheats_bench: %s\n", failure.what());
        }
        for (int i = 0; _open && i < WarmUpFrames; ++i) {
            Frame();
        }
    }
    ~CheatGame() {
        _runtime.reset();
        _host.reset();
    }

    bool IsOpen() const { return _open && Screen() != nullptr; }
    void Frame() {
        _runtime->Frame();
        _host->Present();
    }
    CheatScreenView* Screen() const {
        return engine::core::FindComponentInScene<CheatScreenView>(
            _runtime->GetPersistentScene());
    }
    // The object of an overlay, by name, under the application root.
    engine::core::GameObject* Overlay(const std::string& name) const {
        return _runtime->GetPersistentScene().Find("AppRoot/" + name);
    }
    // Opens the menu on the game's page through its button.
    void OpenGamePage() {
        CheatScreenView& screen = *Screen();
        screen.Show();
        for (const auto& [cheatClass, groups] : screen.CheatRegister()) {
            if (cheatClass->Name() == "Game Cheats") {
                if (auto* button = screen.MainPage()->ButtonOf(*cheatClass)->GetButton()) {
                    button->OnPointerClick({});
                }
            }
        }
        Frame();
    }
    // Seconds of a batch of frames; adds the main thread's CPU seconds and the allocations
    // they made.
    double Batch(double& cpuSeconds, uint64_t& allocations) {
        const uint64_t before = engine::core::AllocationCounter::Count();
        const double cpuBefore = ThreadCpuSeconds();
        const auto start = Clock::now();
        for (int i = 0; i < BatchFrames; ++i) {
            Frame();
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        cpuSeconds += ThreadCpuSeconds() - cpuBefore;
        allocations += engine::core::AllocationCounter::Count() - before;
        return seconds;
    }

private:
    depot::testing::TempFolder _data{"depot-cheats-bench"};
    std::unique_ptr<engine::render::RenderHost> _host;
    std::unique_ptr<engine::core::Runtime> _runtime;
    bool _open = false;
};

void RegisterGameCheats(benchmark::State& state) {
    depot::testing::TempFolder data("depot-cheats-bench");
    auto runtime = engine::runtime::RuntimeBuilder({.assets = std::string(DEPOT_SOURCE_DIR) +
                                                              "/assets",
                                                    .dataPath = (data / "data").string()})
                       .Register(game::RegisterTypes)
                       .Build();
    framework::cheats::CheatService service(framework::cheats::CheatRegistry::Of(*runtime),
                                            runtime->GetSystem<engine::core::Prefs>());
    const std::string key(game::context::GameCheatsService::ContextKey);
    for (auto _ : state) {
        benchmark::DoNotOptimize(service.RegisterCheats(key));
        benchmark::DoNotOptimize(service.UnregisterCheats(key));
    }
}
BENCHMARK(RegisterGameCheats)->Unit(benchmark::kMicrosecond);

// Batches of frames with a change off and on in turn, so that the load of a shared machine
// weighs on both alike: the frame times of each, their ratio and their allocations.
template <class Set>
void Alternating(benchmark::State& state, CheatGame& game, Set&& set) {
    double off = 0.0;
    double on = 0.0;
    double offCpu = 0.0;
    double onCpu = 0.0;
    uint64_t offAllocations = 0;
    uint64_t onAllocations = 0;
    int64_t batches = 0;
    for (auto _ : state) {
        set(false);
        game.Frame();
        game.Frame();
        off += game.Batch(offCpu, offAllocations);
        set(true);
        game.Frame();
        game.Frame();  // ImGui shows a new window from its second frame
        const double seconds = game.Batch(onCpu, onAllocations);
        on += seconds;
        ++batches;
        state.SetIterationTime(seconds / BatchFrames);
    }
    const double frames = static_cast<double>(batches * BatchFrames);
    state.counters["off_ms"] = off / frames * 1000.0;
    state.counters["on_ms"] = on / frames * 1000.0;
    state.counters["ratio"] = on / off;
    state.counters["off_cpu_ms"] = offCpu / frames * 1000.0;
    state.counters["on_cpu_ms"] = onCpu / frames * 1000.0;
    state.counters["cpu_ratio"] = onCpu / offCpu;
    state.counters["offAllocsPerFrame"] = static_cast<double>(offAllocations) / frames;
    state.counters["onAllocsPerFrame"] = static_cast<double>(onAllocations) / frames;
}

void MenuCost(benchmark::State& state) {
    CheatGame game;
    if (!game.IsOpen()) {
        state.SkipWithError("the game did not open with its cheat menu");
        return;
    }
    game.OpenGamePage();
    CheatScreenView& screen = *game.Screen();
    Alternating(state, game, [&screen](bool open) { open ? screen.Show() : screen.Hide(); });
}
BENCHMARK(MenuCost)->UseManualTime()->Unit(benchmark::kMillisecond);

void OverlayCost(benchmark::State& state, const std::string& overlay) {
    CheatGame game;
    engine::core::GameObject* object = game.IsOpen() ? game.Overlay(overlay) : nullptr;
    if (object == nullptr) {
        state.SkipWithError("no overlay object");
        return;
    }
    Alternating(state, game, [object](bool on) { object->SetActive(on); });
}
BENCHMARK_CAPTURE(OverlayCost, perfMonitor, std::string("PerfMonitor"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OverlayCost, logConsole, std::string("LogConsole"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Sound goes to a device that plays it nowhere, as in a headless run.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
