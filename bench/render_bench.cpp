// Headless rendering on Mesa: the frame time of a lit 300-object scene at 1280x720 against a
// clear-only frame (reported as the "ratio" counter), and the draw calls of the demo scene.
#include <epoxy/gl.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Renderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "game/RegisterTypes.h"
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

}  // namespace
