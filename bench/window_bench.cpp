// The windowed game as players get it, run as its own process under a display (a virtual X
// server on a machine without one):
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/window_bench
//
//   WindowedGame   one run of the depot executable in a 1280x720 window for 1,500 frames with
//                  --profile and --stats: median and p99 of each phase of the play frames
//                  (after the first 60), of the whole frame, the time to the first presented game
//                  frame, and the peak resident memory beside that of gl_floor (the driver's
//                  floor: a bare GL window made the same way) in the same run; where that memory
//                  goes: the same run with the render features off (featuresMb is their share)
//                  and headless without rendering (noRenderRssMb, the game without a driver)
//   StartUp        five runs to the first game frame: median and best of the time from the
//                  spawn of the process to the first presented frame of the game scene
//                  (firstFrameMs_*), and the part of it before the program's own code runs
//                  (loading its libraries and static initialisation: beforeMainMs_med)
//   StartUpKeptMesh  the same with the navigation mesh an earlier run kept in each fresh data
//                  folder (the same as StartUp when the assets ship the scene's mesh; give
//                  DEPOT_BENCH_ASSETS a folder without assets/NavMeshCache to measure the build)
//
// Each run has a fresh data folder of its own. DEPOT_BENCH_ASSETS=DIR runs another assets folder.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FrameProfiler.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

using engine::core::FrameProfiler;
using engine::core::ProfilePhase;

constexpr int Frames = 1500;
constexpr int WarmUpFrames = 60;

struct Finished {
    int status = -1;
    double peakRssMb = 0.0;
    // When the process was spawned, in milliseconds on the monotonic clock.
    double spawnedMs = 0.0;
};

double MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs a program to its end; its exit status and peak resident memory.
std::optional<Finished> RunProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // The game's warnings would bury the figures.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const double spawnedMs = MonotonicMs();
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return std::nullopt;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        return std::nullopt;
    }
    return Finished{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                    static_cast<double>(usage.ru_maxrss) / 1024.0, spawnedMs};
}

std::vector<std::string> DepotArguments(const depot::testing::TempFolder& folder, int frames) {
    std::vector<std::string> arguments{DEPOT_EXECUTABLE,
                                       "--data-dir",
                                       (folder / "data").string(),
                                       "--frames",
                                       std::to_string(frames),
                                       "--seed",
                                       "1",
                                       "--log",
                                       (folder / "log.txt").string(),
                                       "--stats",
                                       (folder / "stats.json").string()};
    if (const char* assets = std::getenv("DEPOT_BENCH_ASSETS")) {
        arguments.insert(arguments.end(), {"--assets", assets});
    }
    return arguments;
}

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * values.size()))];
}

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return false;
    }
    return true;
}

void WindowedGame(benchmark::State& state) {
    if (!HasDisplay(state)) {
        return;
    }
    depot::testing::TempFolder folder("depot-window-bench");
    depot::testing::TempFolder featuresOffFolder("depot-window-bench");
    depot::testing::TempFolder headlessFolder("depot-window-bench");
    std::optional<Finished> game;
    std::optional<Finished> floor;
    std::optional<Finished> featuresOff;
    std::optional<Finished> headless;
    for (auto _ : state) {
        std::vector<std::string> arguments = DepotArguments(folder, Frames);
        arguments.insert(arguments.end(), {"--profile", (folder / "profile.jsonl").string()});
        game = RunProgram(arguments);
        floor = RunProgram({GL_FLOOR_EXECUTABLE});
        arguments = DepotArguments(featuresOffFolder, Frames);
        arguments.insert(arguments.end(), {"--render-features", "off"});
        featuresOff = RunProgram(arguments);
        arguments = DepotArguments(headlessFolder, Frames);
        arguments.push_back("--headless");
        headless = RunProgram(arguments);
    }
    for (const std::optional<Finished>* run : {&game, &floor, &featuresOff, &headless}) {
        if (!*run || (*run)->status != 0) {
            state.SkipWithError("the game or gl_floor did not run to its end");
            return;
        }
    }
    std::array<std::vector<double>, engine::core::ProfilePhaseCount> phases;
    std::vector<double> totals;
    std::ifstream profile(folder / "profile.jsonl");
    for (std::string line; std::getline(profile, line);) {
        const nlohmann::json frame = nlohmann::json::parse(line, nullptr, false);
        if (frame.is_discarded() || frame.value("frame", 0) <= WarmUpFrames) {
            continue;
        }
        for (size_t i = 0; i < phases.size(); ++i) {
            phases[i].push_back(
                frame.value(std::string(FrameProfiler::Name(static_cast<ProfilePhase>(i))), 0.0));
        }
        totals.push_back(frame.value("total", 0.0));
    }
    for (size_t i = 0; i < phases.size(); ++i) {
        const std::string name(FrameProfiler::Name(static_cast<ProfilePhase>(i)));
        state.counters[name + "_med"] = Percentile(phases[i], 0.5);
        state.counters[name + "_p99"] = Percentile(phases[i], 0.99);
    }
    state.counters["profiled_med"] = Percentile(totals, 0.5);
    state.counters["profiled_p99"] = Percentile(totals, 0.99);
    const nlohmann::json stats = ReadJson(folder / "stats.json");
    if (stats.is_object()) {
        state.counters["frame_med"] = stats["frameMs"].value("median", 0.0);
        state.counters["frame_p99"] = stats["frameMs"].value("p99", 0.0);
        state.counters["firstFrameMs"] =
            stats.value("firstFrameMonotonicMs", 0.0) - game->spawnedMs;
    }
    state.counters["peakRssMb"] = game->peakRssMb;
    state.counters["floorRssMb"] = floor->peakRssMb;
    state.counters["aboveFloorMb"] = game->peakRssMb - floor->peakRssMb;
    state.counters["featuresMb"] = game->peakRssMb - featuresOff->peakRssMb;
    state.counters["noRenderRssMb"] = headless->peakRssMb;
}

// The first game frame of five runs, each in a fresh data folder; with keptMesh each folder
// starts with the navigation mesh an earlier run kept (and nothing else of it, so both measure
// a new game).
void MeasureStartUp(benchmark::State& state, bool keptMesh) {
    if (!HasDisplay(state)) {
        return;
    }
    // Enough frames for the application scene to hand over to the game scene.
    constexpr int StartFrames = 20;
    std::vector<double> firstFrames;
    std::vector<double> beforeMain;
    for (auto _ : state) {
        const depot::testing::TempFolder earlier("depot-window-bench");
        if (keptMesh) {
            RunProgram(DepotArguments(earlier, StartFrames));
        }
        for (int run = 0; run < 5; ++run) {
            const depot::testing::TempFolder folder("depot-window-bench");
            // An earlier run keeps a mesh only when the assets ship none for its scene.
            if (keptMesh && std::filesystem::exists(earlier / "data/NavMeshCache")) {
                std::filesystem::create_directories(folder / "data");
                std::filesystem::copy(earlier / "data/NavMeshCache",
                                      folder / "data/NavMeshCache",
                                      std::filesystem::copy_options::recursive);
            }
            std::optional<Finished> game = RunProgram(DepotArguments(folder, StartFrames));
            const nlohmann::json stats = ReadJson(folder / "stats.json");
            if (!game || game->status != 0 || !stats.is_object()) {
                state.SkipWithError("the game did not run to its end");
                return;
            }
            const double fromSpawn = stats.value("firstFrameMonotonicMs", 0.0) - game->spawnedMs;
            firstFrames.push_back(fromSpawn);
            beforeMain.push_back(fromSpawn - stats.value("firstFrameMs", 0.0));
        }
    }
    state.counters["firstFrameMs_med"] = Percentile(firstFrames, 0.5);
    state.counters["firstFrameMs_best"] = *std::min_element(firstFrames.begin(), firstFrames.end());
    state.counters["beforeMainMs_med"] = Percentile(beforeMain, 0.5);
}

void StartUp(benchmark::State& state) {
    MeasureStartUp(state, false);
}

void StartUpKeptMesh(benchmark::State& state) {
    MeasureStartUp(state, true);
}

}  // namespace

BENCHMARK(WindowedGame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StartUpKeptMesh)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
