#include "engine/runtime/RuntimeBuilder.h"

#include <string>
#include <utility>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateReport.h"
#include "engine/core/Trace.h"
#include "engine/core/WallClock.h"
#include "engine/debug/ImGuiLayer.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/net/Http.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/runtime/RegisterTypes.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/SceneReader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace engine::runtime {

namespace {

constexpr std::string_view AntialiasingShader = "Hidden/Antialiasing";

// A scene with walkable surfaces gets its navigation mesh, made for the agent its
// NavMeshSettings describes; one without has none, not the last scene's.
void BuildNavigation(nav::NavigationSystem& navigation, core::Scene& scene) {
    if (navigation.SurfaceCount() == 0) {
        navigation.Clear();
        return;
    }
    navigation.SetBuildSettings(nav::NavMeshSettings::Find(scene));
    if (navigation.Build(scene.GetName())) {
        core::Log::Info("Navigation mesh for " + scene.GetName() + ": " +
                        std::to_string(navigation.GetNavMesh()->PolygonCount()) + " polygons");
    } else {
        core::Log::Warning("Navigation mesh for " + scene.GetName() + ": nothing walkable");
    }
}

}  // namespace

RuntimeBuilder::RuntimeBuilder(Settings settings) : _settings(std::move(settings)) {}

RuntimeBuilder& RuntimeBuilder::Register(Registration registration) {
    _registrations.push_back(std::move(registration));
    return *this;
}

std::unique_ptr<core::Runtime> RuntimeBuilder::Build() const {
    auto runtime = std::make_unique<core::Runtime>();
    core::Time& time = runtime->GetTime();
    if (_settings.fixedStep > 0.0f) {
        time.SetFixedDeltaTime(_settings.fixedStep);
    }
    time.SetTimeScale(_settings.timeScale);

    // Systems step in the order they are added (see Runtime::Frame for the phases): input
    // first; in the simulation agents move, then triggers see where they went, then animators
    // and particles; rendering draws the scene and then the UI over it.
    auto& application = runtime->AddSystem(std::make_unique<core::Application>(
        core::Application::Settings{_settings.dataPath, _settings.version}));
    auto& inputSystem =
        runtime->AddSystem(std::make_unique<input::InputSystem>(time, &application));
    inputSystem.GetInput().SetScreenSize(_settings.width, _settings.height);
    // HTTP exchanges move on at the input phase too, so an answer is seen in the frame it came.
    runtime->AddSystem(std::make_unique<net::Http>());
    runtime->AddSystem(std::make_unique<core::Prefs>(_settings.dataPath));
    runtime->AddSystem(std::make_unique<core::Random>(_settings.seed));
    runtime->AddSystem(std::make_unique<core::WallClock>());
    auto& trace = runtime->AddSystem(std::make_unique<core::Trace>(time, _settings.tracePath));
    runtime->AddSystem(std::make_unique<core::StateReport>());
    auto& navigation = runtime->AddSystem(std::make_unique<nav::NavigationSystem>(time));
    if (!_settings.dataPath.empty()) {
        // The assets' meshes spare even a first start the build.
        navigation.SetCache(std::make_unique<nav::NavMeshCache>(
            std::filesystem::path(_settings.dataPath) / "NavMeshCache",
            _settings.assets / "NavMeshCache"));
    }
    runtime->AddSystem(std::make_unique<physics::PhysicsWorld>());
    runtime->AddSystem(std::make_unique<anim::AnimationSystem>(time));
    if (_settings.tweens) {
        runtime->AddSystem(std::make_unique<tween::TweenManager>(time));
    }
    if (_settings.render != nullptr) {
        _settings.render->Install(*runtime);
        auto& renderSystem = *runtime->GetSystem<render::RenderSystem>();
        renderSystem.GetRenderer().SetFeaturesEnabled(_settings.renderFeatures);
        // Without pixels there are no edges to smooth.
        if (_settings.antialiasing && _settings.render->DrawsPixels()) {
            auto shader = runtime->GetSystem<render::ShaderLibrary>()->Find(AntialiasingShader);
            if (shader != nullptr) {
                renderSystem.SetAntialiasing(
                    std::make_shared<render::Material>(std::move(shader), "Antialiasing"));
            } else {
                core::Log::Warning(std::string(AntialiasingShader) +
                                   " is missing: edges are drawn unsmoothed");
            }
        }
    } else {
        runtime->AddSystem(
            std::make_unique<render::ShaderLibrary>((_settings.assets / "shaders").string()));
    }

    auto& registry = runtime->AddSystem(std::make_unique<serial::ComponentRegistry>());
    RegisterTypes(*runtime, registry);
    for (const Registration& registration : _registrations) {
        registration(*runtime, registry);
    }

    auto& resources =
        runtime->AddSystem(std::make_unique<core::Resources>(_settings.assets / "Resources"));
    render::AddRenderAssetLoaders(resources, *runtime->GetSystem<render::ShaderLibrary>());
    anim::AddAnimationAssetLoaders(resources);
    audio::AddAudioAssetLoaders(resources);
    // The event system follows the input's screen each frame; scripted taps on the very first
    // frame resolve before it runs, so the UI starts at the right size too.
    auto& uiSystem = ui::UiSystem::Install(*runtime);
    // The developer overlays draw over the UI.
    debug::ImGuiLayer::Install(*runtime);
    uiSystem.SetScreenSize(
        {static_cast<float>(_settings.width), static_cast<float>(_settings.height)});
    auto& reader =
        runtime->AddSystem(std::make_unique<serial::SceneReader>(registry, resources, *runtime));
    auto& scenes = runtime->AddSystem(
        std::make_unique<core::SceneManager>(*runtime, _settings.assets, reader));
    scenes.AddSceneLoadedListener([&trace](core::Scene& scene) {
        trace.Emit("scene-loaded", {{"index", scene.GetBuildIndex()}, {"name", scene.GetName()}});
    });
    scenes.AddSceneLoadedListener(
        [&navigation](core::Scene& scene) { BuildNavigation(navigation, scene); });
    return runtime;
}

}  // namespace engine::runtime
