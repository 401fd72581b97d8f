// Headless rendering on Mesa: the frame time of a lit 300-object scene at 1280x720 against a
// clear-only frame (reported as the "ratio" counter), the draw calls of the demo scene, and
// the cost of the render features in the depot:
//
//   DepotRenderFeatures/selected:0  the depot grown to level 6 everywhere (so every lamp has its
//                        light pool) in the opening view, at 1280x720: the median whole frame
//                        (simulation, drawing and the wait for the GPU) with the features off,
//                        all on, and each one alone, taken in interleaved rounds so that the
//                        machine's load falls on all alike; the *_ratio counters divide by the
//                        frame without features, the *_allocs counters are allocations a frame
//                        and *_antialiased the same frames with the edges smoothed (the
//                        other variants are drawn without); off_drawCalls, all_drawCalls,
//                        off_stateChanges and all_stateChanges count the GL draw calls and
//                        the draws that changed program or material in a frame
//   DepotRenderFeatures/selected:1  the same with the red stop selected in the upgrade popup, so
//                        that its outline is drawn
#include <epoxy/gl.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/core/Scene.h"
#include "game/RegisterTypes.h"
#include "game/context/GameRoot.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/FacilityModel.h"
#include "game/facilities/GameDataModel.h"
#include "game/facilities/OnCloseFacilityUpgradePopupSignal.h"
#include "game/facilities/FacilityScriptable.h"
#include "game/facilities/FocusAtFacilitySignal.h"
#include "game/facilities/OnUpgradeFacilitySignal.h"
#include "framework/render/TimeOfDayFeature.h"
#include "framework/render/ZorvFoamOutlineFeature.h"
#include "framework/render/ZorvOutlineFeature.h"
#include "main/RegisterDemoTypes.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace engine;

constexpr render::TargetSize Size{1280, 720};

struct Scene {
    std::unique_ptr<render::RenderHost> host;
    std::unique_ptr<core::Runtime> runtime;
};

Scene MakeHost() {
    Scene scene;
    std::string error;
    scene.host = render::RenderHost::Create(
        {nullptr, true, Size, std::string(DEPOT_SOURCE_DIR) + "/assets/shaders"}, error);
    if (scene.host) {
        scene.runtime = std::make_unique<core::Runtime>();
        scene.host->Install(*scene.runtime);
    }
    return scene;
}

// Renders frames and waits for each to finish, so the GPU work is in the timing.
double TimeFrames(benchmark::State& state, Scene& scene) {
    render::RenderSystem& system = *scene.runtime->GetSystem<render::RenderSystem>();
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        system.Render();
        glFinish();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return seconds / static_cast<double>(state.iterations());
}

void AddLitObjects(Scene& scene, int count) {
    auto& shaders = *scene.runtime->GetSystem<render::ShaderLibrary>();
    auto box = std::make_shared<const render::Mesh>(render::Primitives::RoundedBox());
    auto sphere = std::make_shared<const render::Mesh>(render::Primitives::Sphere());
    auto& camera = scene.runtime->CreateGameObject("Camera").AddComponent<render::Camera>();
    camera.GetTransform().SetPosition({0, 20, -25});
    camera.GetTransform().SetEulerAngles({40, 0, 0});
    scene.runtime->CreateGameObject("Sun").AddComponent<render::DirectionalLight>();
    for (int i = 0; i < count; ++i) {
        auto material = std::make_shared<render::Material>(shaders.Find("Depot/Lit"));
        material->SetColor("_BaseColor", render::Color(0.2f + 0.002f * i, 0.5f, 0.8f, 1.0f));
        auto& object = scene.runtime->CreateGameObject("Object");
        object.GetTransform().SetPosition(
            {static_cast<float>(i % 20) * 1.5f - 15.0f, 0.5f, static_cast<float>(i / 20) * 1.5f});
        auto& renderer = object.AddComponent<render::MeshRenderer>();
        renderer.SetSharedMesh(i % 2 == 0 ? box : sphere);
        renderer.SetSharedMaterial(std::move(material));
    }
}

double clearOnlySeconds = 0.0;

void ClearOnlyFrame(benchmark::State& state) {
    Scene scene = MakeHost();
    if (!scene.host) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    scene.runtime->CreateGameObject("Camera").AddComponent<render::Camera>();
    clearOnlySeconds = TimeFrames(state, scene);
}
BENCHMARK(ClearOnlyFrame)->Unit(benchmark::kMillisecond);

void LitFrame300(benchmark::State& state) {
    Scene scene = MakeHost();
    if (!scene.host) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    AddLitObjects(scene, 300);
    const double seconds = TimeFrames(state, scene);
    if (clearOnlySeconds > 0.0) {
        state.counters["ratio"] = seconds / clearOnlySeconds;
    }
    state.counters["drawCalls"] =
        scene.runtime->GetSystem<render::RenderSystem>()->GetBackend().Stats().drawCalls;
}
BENCHMARK(LitFrame300)->Unit(benchmark::kMillisecond);

void DemoSceneDrawCalls(benchmark::State& state) {
    const std::string assets = std::string(DEPOT_SOURCE_DIR) + "/assets";
    std::string error;
    auto host = render::RenderHost::Create({nullptr, true, Size, assets + "/shaders"}, error);
    if (!host) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    depot::testing::TempFolder data("depot-render-bench");
    std::unique_ptr<core::Runtime> built =
        runtime::RuntimeBuilder(
            {.assets = assets, .dataPath = data.Path().string(), .render = host.get()})
            .Register(game::RegisterTypes)
            .Register(depot::RegisterDemoTypes)
            .Build();
    core::Runtime& runtime = *built;
    runtime.GetSystem<core::SceneManager>()->LoadScene(
        std::filesystem::path(assets + "/scenes/Demo.json"));
    for (int i = 0; i < 60; ++i) {
        runtime.Frame();
    }
    for (auto _ : state) {
        runtime.Frame();
    }
    state.counters["drawCalls"] =
        runtime.GetSystem<render::RenderSystem>()->GetBackend().Stats().drawCalls;
}
BENCHMARK(DemoSceneDrawCalls)->Unit(benchmark::kMillisecond);

// The game's depot on an offscreen 1280x720 target, grown and with a facility selected.
class GrownDepot {
public:
    explicit GrownDepot(bool select) {
        const std::string assets = std::string(DEPOT_SOURCE_DIR) + "/assets";
        std::string error;
        _host = render::RenderHost::Create({nullptr, true, Size, assets + "/shaders"}, error);
        if (!_host) {
            return;
        }
        _runtime = runtime::RuntimeBuilder({.assets = assets,
                                            .dataPath = _data.Path().string(),
                                            .fixedStep = 1.0f / 60.0f,
                                            .seed = 1,
                                            .render = _host.get()})
                       .Register(game::RegisterTypes)
                       .Build();
        _runtime->GetSystem<core::SceneManager>()->LoadScene(0);
        for (int i = 0; i < 120 && Binder() == nullptr; ++i) {
            _runtime->Frame();
        }
        if (Binder() == nullptr) {
            return;
        }
        auto balance = Binder()->GetInstance<game::facilities::BalanceModel>();
        auto upgraded = Binder()->GetInstance<game::facilities::OnUpgradeFacilitySignal>();
        for (const auto& [facility, model] : balance->FacilityModels()) {
            model->CalculateCurrentData(std::min(6, model->facilityScriptable()->MaxLevel));
            upgraded->Dispatch(facility);
        }
        const game::facilities::FacilityClass* stop = nullptr;
        for (const auto& [facility, model] : balance->FacilityModels()) {
            if (model->facilityScriptable()->FacilityName == "Red Stop") {
                stop = facility;
            }
        }
        // Each upgrade selects its facility, as a purchase in the popup does.
        if (select) {
            Binder()->GetInstance<game::facilities::FocusAtFacilitySignal>()->Dispatch(stop);
        } else {
            Binder()->GetInstance<game::facilities::OnCloseFacilityUpgradePopupSignal>()->Dispatch(
                stop);
        }
        // The camera glides to the stop and the popup opens; the buses start.
        for (int i = 0; i < 240; ++i) {
            _runtime->Frame();
        }
        _open = stop != nullptr;
    }
    ~GrownDepot() {
        _runtime.reset();
        _host.reset();
    }

    bool IsOpen() const { return _open; }
    render::RenderSystem& Render() { return *_runtime->GetSystem<render::RenderSystem>(); }
    // Milliseconds of each frame, waited for until the GPU is done; returns the allocations
    // the frames made.
    size_t TimeFrames(int count, std::vector<double>& milliseconds) {
        size_t allocations = 0;
        for (int i = 0; i < count; ++i) {
            const uint64_t before = engine::core::AllocationCounter::Count();
            const auto start = std::chrono::steady_clock::now();
            _runtime->Frame();
            glFinish();
            const auto end = std::chrono::steady_clock::now();
            allocations += engine::core::AllocationCounter::Count() - before;
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        return allocations;
    }

private:
    ioc::InjectionBinder* Binder() {
        core::GameObject* root = _runtime->GetActiveScene().Find("GameRoot");
        auto* view = root != nullptr ? root->GetComponent<game::context::GameRoot>() : nullptr;
        return view != nullptr && view->GetContext() != nullptr
                   ? &view->GetContext()->GetInjectionBinder()
                   : nullptr;
    }

    depot::testing::TempFolder _data{"depot-render-bench"};
    std::unique_ptr<render::RenderHost> _host;
    std::unique_ptr<core::Runtime> _runtime;
    bool _open = false;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void DepotRenderFeatures(benchmark::State& state) {
    GrownDepot depot(state.range(0) != 0);
    if (!depot.IsOpen()) {
        state.SkipWithError("the depot did not open");
        return;
    }
    render::RenderSystem& renderSystem = depot.Render();
    render::ScriptableRenderer& pipeline = renderSystem.GetRenderer();
    const std::shared_ptr<const render::Material> antialiasing = renderSystem.GetAntialiasing();
    // Which features run in each variant: none, all, then one at a time; then none and all
    // with the edges smoothed.
    struct Variant {
        const char* name;
        bool outline;
        bool foam;
        bool timeOfDay;
        bool antialiased;
    };
    const Variant variants[] = {{"off", false, false, false, false},
                                {"all", true, true, true, false},
                                {"outline", true, false, false, false},
                                {"foam", false, true, false, false},
                                {"timeofday", false, false, true, false},
                                {"off_antialiased", false, false, false, true},
                                {"all_antialiased", true, true, true, true}};
    std::vector<std::vector<double>> frames(std::size(variants));
    std::vector<size_t> allocations(std::size(variants), 0);
    std::vector<render::FrameStats> stats(std::size(variants));
    auto apply = [&](const Variant& variant) {
        renderSystem.SetAntialiasing(variant.antialiased ? antialiasing : nullptr);
        pipeline.SetFeaturesEnabled(variant.outline || variant.foam || variant.timeOfDay);
        for (const auto& feature : pipeline.Features()) {
            if (dynamic_cast<framework::render::ZorvOutlineFeature*>(feature.get())) {
                feature->SetActive(variant.outline);
            } else if (dynamic_cast<framework::render::ZorvFoamOutlineFeature*>(feature.get())) {
                feature->SetActive(variant.foam);
            } else if (dynamic_cast<framework::render::TimeOfDayFeature*>(feature.get())) {
                feature->SetActive(variant.timeOfDay);
            }
        }
    };
    for (auto _ : state) {
        for (int round = 0; round < 20; ++round) {
            for (size_t v = 0; v < std::size(variants); ++v) {
                apply(variants[v]);
                std::vector<double> warm;
                depot.TimeFrames(3, warm);
                allocations[v] += depot.TimeFrames(30, frames[v]);
                stats[v] = renderSystem.GetBackend().Stats();
            }
        }
    }
    const double off = Median(frames[0]);
    for (size_t v = 0; v < std::size(variants); ++v) {
        const double median = Median(frames[v]);
        state.counters[std::string(variants[v].name) + "_ms"] = median;
        // Allocations per frame: the features' own are the difference to "off".
        state.counters[std::string(variants[v].name) + "_allocs"] =
            static_cast<double>(allocations[v]) / static_cast<double>(frames[v].size());
        if (v > 0) {
            state.counters[std::string(variants[v].name) + "_ratio"] = median / off;
        }
        if (v < 2) {
            state.counters[std::string(variants[v].name) + "_drawCalls"] = stats[v].drawCalls;
            state.counters[std::string(variants[v].name) + "_stateChanges"] =
                stats[v].stateChanges;
        }
    }
}
BENCHMARK(DepotRenderFeatures)
    ->ArgName("selected")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
