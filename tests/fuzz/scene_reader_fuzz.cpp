// Feeds arbitrary bytes to the scene reader as a scene file (or a template), with every
// component type of the game registered and the shipped resource folder, then copies the first
// root and runs one frame. What a loader relies on: no crash, no hang, and nothing but a
// core::DataError for data that cannot be used.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Application.h"
#include "engine/core/DataError.h"
#include "engine/core/JsonText.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateReport.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderHost.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/SceneReader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "framework/windows/WindowClassRegistry.h"
#include "main/Components.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::core::Runtime;

const std::string& SourceDir() {
    static const std::string dir = DEPOT_SOURCE_DIR;
    return dir;
}

// The runtime of one input: the systems the executable has, rendering to nothing. Its build
// list (tests/fuzz/scene_assets) is empty, so roots that switch scenes go nowhere.
struct FuzzRuntime {
    explicit FuzzRuntime(const std::string& dataFolder) {
        render = engine::render::RenderHost::Create(
            {nullptr, false, {640, 360}, SourceDir() + "/assets/shaders"}, error);
        engine::core::Time& time = runtime.GetTime();
        time.SetFixedDeltaTime(1.0f / 60.0f);
        auto& application = runtime.AddSystem(std::make_unique<engine::core::Application>(
            engine::core::Application::Settings{dataFolder, "1.0.0"}));
        runtime.AddSystem(std::make_unique<engine::input::InputSystem>(time, &application));
        runtime.AddSystem(std::make_unique<engine::core::Prefs>(dataFolder));
        runtime.AddSystem(std::make_unique<engine::core::Random>(1));
        runtime.AddSystem(std::make_unique<engine::core::Trace>(time, ""));
        runtime.AddSystem(std::make_unique<engine::core::StateReport>());
        runtime.AddSystem(std::make_unique<engine::nav::NavigationSystem>(time));
        runtime.AddSystem(std::make_unique<engine::physics::PhysicsWorld>());
        engine::anim::AnimationSystem::Of(runtime);
        runtime.AddSystem(std::make_unique<engine::tween::TweenManager>(time));
        render->Install(runtime);
        auto& registry = runtime.AddSystem(std::make_unique<engine::serial::ComponentRegistry>());
        auto& windowClasses =
            runtime.AddSystem(std::make_unique<framework::windows::WindowClassRegistry>());
        depot::RegisterComponents(registry, windowClasses);
        auto& resources = runtime.AddSystem(
            std::make_unique<engine::core::Resources>(SourceDir() + "/assets/Resources"));
        engine::render::AddRenderAssetLoaders(
            resources, *runtime.GetSystem<engine::render::ShaderLibrary>());
        engine::anim::AddAnimationAssetLoaders(resources);
        engine::ui::UiSystem::Install(runtime);
        reader = &runtime.AddSystem(
            std::make_unique<engine::serial::SceneReader>(registry, resources, runtime));
        runtime.AddSystem(std::make_unique<engine::core::SceneManager>(
            runtime, SourceDir() + "/tests/fuzz/scene_assets", *reader));
    }
    ~FuzzRuntime() { runtime.Shutdown(); }

    std::string error;
    std::unique_ptr<engine::render::RenderHost> render;
    Runtime runtime;
    engine::serial::SceneReader* reader = nullptr;
};

void Read(FuzzRuntime& fuzz, const engine::serial::SceneReader::Json& document) {
    if (document.is_object() && document.contains("object")) {
        if (auto source = fuzz.reader->ReadTemplate(document, "fuzz.json")) {
            fuzz.reader->Instantiate(*source);
        }
    } else {
        engine::core::Scene& scene = fuzz.runtime.ReplaceActiveScene("Fuzz", "fuzz.json", -1);
        fuzz.reader->ReadScene(document, "fuzz.json", scene);
    }
    const auto roots = fuzz.runtime.GetActiveScene().GetRootGameObjects();
    if (!roots.empty()) {
        fuzz.reader->Instantiate(*roots.front());
    }
    fuzz.runtime.Frame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One data folder for the whole run (saves and preferences a root may write), removed at
    // exit.
    static const depot::testing::TempFolder dataFolder("scene-fuzz");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::serial::SceneReader::Json document;
    std::string error;
    if (!engine::core::ParseJson(text, document, error)) {
        return 0;
    }
    FuzzRuntime fuzz(dataFolder.Path().string() + "/");
    try {
        Read(fuzz, document);
    } catch (const engine::core::DataError&) {
        // Unusable data, reported as such: what the reader promises.
    }
    return 0;
}
