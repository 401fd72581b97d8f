// The whole game, built as the executable builds it and driven frame by frame:
//
//   DepotFrames/render:0  a frame of the depot in motion without rendering: median, p99 and worst
//                         of 10,000 frames at a fixed step of 1/60 s, after 20 s of warm-up
//   DepotFrames/render:1  the same, rendered offscreen at 1280x720 (Mesa's software renderer)
//   .../workers:0         the shipped depot with its workers taken out (the whole Workers group
//                         destroyed once the scene is up), to weigh what the workers cost
//   Purchase              a tap on the upgrade popup's button: the purchase, the signals, the
//                         scenery, the list, the popup and the money counter refreshed
//   PurchaseAndFrame      the same and the frame that lays out and presents the refreshed popup
//   Geolocation/inFlight:1  a depot frame (not rendered) while the privacy-law request waits for
//                         an endpoint that never answers: median and p99 of 1,000 frames
//   Geolocation/inFlight:0  the same frames with no request (the law forced, nothing to ask)
//   Sound/on:1            a depot frame (not rendered) with the sound service mixing the depot's
//                         sounds and music (to SDL's dummy device): median and p99 of 3,000
//   Sound/on:0            the same frames with the do-nothing sound service (an application
//                         scene without the sound installer)
//
// Frames also count heap allocations: "allocFrames" is the share of frames that allocate at all
// (spawning passengers does), "allocsPerFrame" their mean. DEPOT_BENCH_ALLOCATION_STACKS=1
// writes the call stack of each allocation in a measured frame to stderr.
//
// DEPOT_BENCH_ASSETS (colon-separated asset folders, e.g. made by tools/make_depot.py
// --assets-out) adds DepotFrames runs on other depots; the shipped assets are always first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/SilentPort.h"
#include "engine/core/AllocationCounter.h"
#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Http.h"
#include "engine/render/RenderHost.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "framework/api/windows/IWindowsModel.h"
#include "framework/sdk/bundle/SdkOverrides.h"
#include "game/RegisterTypes.h"
#include "game/context/GameRoot.h"
#include "game/facilities/FacilityView.h"
#include "game/facilities/GameDataModel.h"
#include "game/facilities/UpdateFacilityUpgradePopupSignal.h"
#include "game/windows/GameWindowLayers.h"
#include "game/windows/UpgradeFacilityPopupView.h"
#include "tests/support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int WarmUpFrames = 1200;
constexpr int MeasuredFrames = 10000;

std::vector<std::string> AssetFolders() {
    std::vector<std::string> folders{std::string(DEPOT_SOURCE_DIR) + "/assets"};
    if (const char* extra = std::getenv("DEPOT_BENCH_ASSETS")) {
        std::stringstream list(extra);
        for (std::string folder; std::getline(list, folder, ':');) {
            if (!folder.empty()) {
                folders.push_back(folder);
            }
        }
    }
    return folders;
}

// A headless game on a fresh data folder of its own, its first scene loaded.
class Game {
public:
    // configure adds to the runtime before the first scene loads.
    Game(const std::string& assets, bool render,
         const std::function<void(engine::core::Runtime&)>& configure = {}) {
        std::string error;
        // Without pixels to show, the host draws nothing, as in a headless run.
        _host = engine::render::RenderHost::Create(
            {nullptr, render, {1280, 720}, assets + "/shaders"}, error);
        if (!_host) {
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
            if (configure) {
                configure(*_runtime);
            }
            _open = _runtime->GetSystem<engine::core::SceneManager>()->LoadScene(0);
        } catch (const engine::core::DataError& error) {
            std::fprintf(stderr, "game_bench: %s\n", error.what());
        }
    }
    ~Game() {
        _runtime.reset();
        _host.reset();
    }

    bool IsOpen() const { return _open; }
    void Frame() {
        _runtime->Frame();
        _host->Present();
    }
    engine::core::Runtime& GetRuntime() { return *_runtime; }

    ioc::InjectionBinder* Binder() {
        engine::core::GameObject* root = GetRuntime().GetActiveScene().Find("GameRoot");
        auto* view = root != nullptr ? root->GetComponent<game::context::GameRoot>() : nullptr;
        return view != nullptr && view->GetContext() != nullptr
                   ? &view->GetContext()->GetInjectionBinder()
                   : nullptr;
    }
    game::windows::UpgradeFacilityPopupView* Popup() {
        ioc::InjectionBinder* binder = Binder();
        if (binder == nullptr) {
            return nullptr;
        }
        auto windows = binder->GetInstance<framework::api::windows::IWindowsModel>();
        return dynamic_cast<game::windows::UpgradeFacilityPopupView*>(
            windows->GetOpenWindows(game::windows::GameWindowLayers::UpgradeFacilitiesPopup).Get());
    }

private:
    depot::testing::TempFolder _data{"depot-game-bench"};
    std::unique_ptr<engine::render::RenderHost> _host;
    std::unique_ptr<engine::core::Runtime> _runtime;
    bool _open = false;
};

double Percentile(std::vector<double> sorted, double p) {
    const size_t index = std::min(sorted.size() - 1, static_cast<size_t>(p * sorted.size()));
    return sorted[index];
}

void DepotFrames(benchmark::State& state, const std::string& assets, bool render, bool workers) {
    Game game(assets, render);
    if (!game.IsOpen()) {
        state.SkipWithError("the game did not open");
        return;
    }
    for (int i = 0; i < WarmUpFrames; ++i) {
        game.Frame();
        if (!workers) {
            if (auto* group = game.GetRuntime().GetActiveScene().Find("Depot/World/Workers")) {
                game.GetRuntime().Destroy(*group);
            }
        }
    }
    std::vector<double> frameMs;
    frameMs.reserve(MeasuredFrames);
    size_t allocatingFrames = 0;
    size_t allocations = 0;
    engine::core::AllocationCounter::SetStackTracing(std::getenv("DEPOT_BENCH_ALLOCATION_STACKS") != nullptr);
    for (auto _ : state) {
        double seconds = 0.0;
        for (int i = 0; i < MeasuredFrames; ++i) {
            const uint64_t before = engine::core::AllocationCounter::Count();
            const auto start = Clock::now();
            game.Frame();
            const double frame = std::chrono::duration<double>(Clock::now() - start).count();
            const size_t made = engine::core::AllocationCounter::Count() - before;
            allocations += made;
            allocatingFrames += made > 0 ? 1 : 0;
            seconds += frame;
            frameMs.push_back(frame * 1000.0);
        }
        state.SetIterationTime(seconds / MeasuredFrames);
    }
    engine::core::AllocationCounter::SetStackTracing(false);
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = Percentile(frameMs, 0.5);
    state.counters["p99_ms"] = Percentile(frameMs, 0.99);
    state.counters["worst_ms"] = frameMs.back();
    state.counters["allocFrames"] = static_cast<double>(allocatingFrames) / frameMs.size();
    state.counters["allocsPerFrame"] = static_cast<double>(allocations) / frameMs.size();
}

// Opens the red stop's popup with money for every upgrade, and calls back once per purchase.
template <class Step>
void Purchases(benchmark::State& state, Step&& afterClick) {
    Game game(std::string(DEPOT_SOURCE_DIR) + "/assets", false);
    if (!game.IsOpen()) {
        state.SkipWithError("the game did not open");
        return;
    }
    for (int i = 0; i < 60 && game.Binder() == nullptr; ++i) {
        game.Frame();
    }
    engine::core::GameObject* stop =
        game.GetRuntime().GetActiveScene().Find("Depot/World/Stops/RedStop/Platform");
    if (game.Binder() == nullptr || stop == nullptr) {
        state.SkipWithError("no game scene with the red stop");
        return;
    }
    stop->GetComponent<game::facilities::FacilityView>()->OnClick();
    for (int i = 0; i < 60 && game.Popup() == nullptr; ++i) {
        game.Frame();
    }
    game::windows::UpgradeFacilityPopupView* popup = game.Popup();
    if (popup == nullptr || !popup->upgradeButton) {
        state.SkipWithError("the popup did not open");
        return;
    }
    auto money = game.Binder()->GetInstance<game::facilities::GameDataModel>();
    auto refresh = game.Binder()->GetInstance<game::facilities::UpdateFacilityUpgradePopupSignal>();
    for (auto _ : state) {
        const auto& model = popup->currentFacilityModel;
        if (model->currentLevel() >= model->facilityScriptable()->MaxLevel) {
            state.PauseTiming();
            // Back to level 1, and the popup shows its upgrade button again.
            model->CalculateCurrentData(1);
            refresh->Dispatch(&model->facilityScriptable()->facilityClass);
            state.ResumeTiming();
        }
        money->SetMoney(1.0e9f);
        popup->upgradeButton->OnPointerClick({});
        afterClick(game);
    }
}

void Purchase(benchmark::State& state) {
    Purchases(state, [](Game&) {});
}

void PurchaseAndFrame(benchmark::State& state) {
    Purchases(state, [](Game& game) { game.Frame(); });
}

// Frames of the depot with the geolocation request in flight or without one. The request's time
// limit (10 s of real time) must not end it meanwhile: a run that saw it end says so.
void Geolocation(benchmark::State& state) {
    const bool inFlight = state.range(0) != 0;
    depot::bench::SilentPort endpoint;
    Game game(std::string(DEPOT_SOURCE_DIR) + "/assets", false, [&](engine::core::Runtime& runtime) {
        auto& sdk = runtime.AddSystem(std::make_unique<framework::sdk::bundle::SdkOverrides>());
        sdk.geolocationEndpoint = endpoint.Url();
        if (!inFlight) {
            sdk.forcedLaw = framework::sdk::bundle::LawBehaviour::CCPA;
        }
    });
    if (!game.IsOpen()) {
        state.SkipWithError("the game did not open");
        return;
    }
    auto& http = *game.GetRuntime().GetSystem<engine::net::Http>();
    for (int i = 0; i < 300; ++i) {
        game.Frame();
    }
    std::vector<double> frameMs;
    for (auto _ : state) {
        double seconds = 0.0;
        for (int i = 0; i < 1000; ++i) {
            const auto start = Clock::now();
            game.Frame();
            const double frame = std::chrono::duration<double>(Clock::now() - start).count();
            seconds += frame;
            frameMs.push_back(frame * 1000.0);
        }
        state.SetIterationTime(seconds / 1000);
    }
    if ((http.InFlightCount() > 0) != inFlight) {
        state.SkipWithError(inFlight ? "the request ended" : "a request is in flight");
        return;
    }
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = Percentile(frameMs, 0.5);
    state.counters["p99_ms"] = Percentile(frameMs, 0.99);
}

// The shipped assets with an application scene that lists no sound installer, in a folder of
// its own (the rest linked), so the game runs on the do-nothing sound service.
class SilentAssets {
public:
    SilentAssets() {
        namespace fs = std::filesystem;
        const fs::path source = fs::path(DEPOT_SOURCE_DIR) / "assets";
        for (const auto& entry : fs::directory_iterator(source)) {
            if (entry.path().filename() != "scenes") {
                fs::create_directory_symlink(entry.path(), Root() / entry.path().filename());
            }
        }
        fs::create_directories(Root() / "scenes");
        for (const auto& entry : fs::directory_iterator(source / "scenes")) {
            if (entry.path().filename() != "App.json") {
                fs::create_symlink(entry.path(), Root() / "scenes" / entry.path().filename());
            }
        }
        std::ifstream in(source / "scenes/App.json");
        nlohmann::ordered_json app = nlohmann::ordered_json::parse(in);
        nlohmann::ordered_json& root = app["objects"][0];
        auto& children = root["children"];
        for (auto child = children.begin(); child != children.end(); ++child) {
            if ((*child)["name"] == "SoundPackageInstaller") {
                const int id = (*child)["components"][0]["id"];
                auto& installers = root["components"][0]["fields"]["Installers"];
                installers.erase(std::find(installers.begin(), installers.end(), id));
                children.erase(child);
                break;
            }
        }
        std::ofstream(Root() / "scenes/App.json") << app.dump(1);
    }
    std::filesystem::path Root() const { return _folder.Path(); }

private:
    depot::testing::TempFolder _folder{"depot-silent-assets"};
};

void Sound(benchmark::State& state) {
    const bool on = state.range(0) != 0;
    std::optional<SilentAssets> silent;
    if (!on) {
        silent.emplace();
    }
    Game game(on ? std::string(DEPOT_SOURCE_DIR) + "/assets" : silent->Root().string(), false);
    if (!game.IsOpen()) {
        state.SkipWithError("the game did not open");
        return;
    }
    for (int i = 0; i < WarmUpFrames; ++i) {
        game.Frame();
    }
    std::vector<double> frameMs;
    for (auto _ : state) {
        double seconds = 0.0;
        for (int i = 0; i < 3000; ++i) {
            const auto start = Clock::now();
            game.Frame();
            const double frame = std::chrono::duration<double>(Clock::now() - start).count();
            seconds += frame;
            frameMs.push_back(frame * 1000.0);
        }
        state.SetIterationTime(seconds / 3000);
    }
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = Percentile(frameMs, 0.5);
    state.counters["p99_ms"] = Percentile(frameMs, 0.99);
}

void RegisterDepotFrames() {
    const std::vector<std::string> folders = AssetFolders();
    for (size_t i = 0; i < folders.size(); ++i) {
        for (bool render : {false, true}) {
            // The shipped depot also runs without its workers.
            for (bool workers : i == 0 ? std::vector<bool>{true, false} : std::vector<bool>{true}) {
                std::string name = "DepotFrames/depot:" + std::to_string(i) +
                                   "/render:" + std::to_string(render ? 1 : 0);
                if (!workers) {
                    name += "/workers:0";
                }
                benchmark::RegisterBenchmark(name.c_str(), DepotFrames, folders[i], render, workers)
                    ->Iterations(1)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
}

}  // namespace

BENCHMARK(Purchase)->Unit(benchmark::kMicrosecond);
BENCHMARK(PurchaseAndFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK(Geolocation)
    ->ArgName("inFlight")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(Sound)
    ->ArgName("on")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Sound goes to a device that plays it nowhere, as in a headless run.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    RegisterDepotFrames();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
