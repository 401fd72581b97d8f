/*
 * Sets up, steps and ends one run of the game from its options. The order is CheckDataFolder,
 * Open, LoadFirstScene, then Frame repeatedly and Finish once; the calls after Open use the
 * runtime it builds. Open creates the render host before the runtime, which is handed a plain
 * pointer to it. Unusable authored data becomes an error text in Open and LoadFirstScene, but
 * passes out of Frame as an exception.
 */
#include "main/GameRuntime.h"

#include <random>

#include "engine/core/Application.h"
#include "engine/core/DataError.h"
#include "engine/core/FileIO.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateReport.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/ui/UiSystem.h"
#include "framework/cheats/binding/CheatConfiguration.h"
#include "framework/save/SavePath.h"
#include "framework/sdk/bundle/SdkOverrides.h"
#include "game/RegisterTypes.h"
#include "main/RegisterDemoTypes.h"

namespace depot {

namespace fs = std::filesystem;
using engine::core::DataError;

namespace {

constexpr float HeadlessStep = 1.0f / 60.0f;

}  // namespace

std::string GameRuntime::CheckDataFolder(const Options& options, fs::path& dataPath) {
    dataPath = options.dataDir.empty() ? engine::core::Application::DefaultPersistentDataPath()
                                       : options.dataDir;
    // A session whose progress cannot be saved is refused before it is played.
    if (dataPath.empty()) {
        return "no folder for saves and preferences; give one with --data-dir";
    }
    std::string error;
    // The save folder's path is derived from the data folder's, so the data folder is checked
    // first; the first failure ends the check.
    for (const fs::path& folder :
         {dataPath, fs::path(framework::save::SavePath::SavePathString(dataPath.string()))}) {
        if (!engine::core::CheckWritableFolder(folder.string(), error)) {
            return "the data folder cannot be written: " + error;
        }
    }
    return {};
}

bool GameRuntime::Open(const Options& options, const fs::path& assets, const fs::path& dataPath,
                       SDL_Window* window, std::string& error) {
    engine::render::RenderHost::Settings render;
    render.window = window;
    // A headless run asks for offscreen drawing only when a screenshot is wanted. keepsFrames is
    // set for a windowed screenshot too, since Finish writes the picture after the last frame has
    // been presented.
    render.offscreen = options.headless && !options.screenshot.empty();
    render.size = {options.width, options.height};
    render.keepsFrames = !options.screenshot.empty();
    render.shaderRoot = (assets / "shaders").string();
    _render = engine::render::RenderHost::Create(render, error);
    if (!_render) {
        error = "cannot render: " + error;
        return false;
    }

    engine::runtime::RuntimeBuilder::Settings settings;
    settings.assets = assets;
    settings.dataPath = dataPath.string();
    settings.version = DEPOT_VERSION;
    // An explicit step wins even in a headless run; a windowed run without one leaves the
    // builder's default.
    if (options.fixedDt) {
        settings.fixedStep = *options.fixedDt;
    } else if (options.headless) {
        settings.fixedStep = HeadlessStep;
    }
    settings.timeScale = options.timeScale;
    settings.width = options.width;
    settings.height = options.height;
    // Without a given seed the run draws one from the random device. The device is read even when
    // a seed is given, because the argument of value_or is evaluated first; that number is then
    // dropped.
    settings.seed = options.seed.value_or(std::random_device{}());
    settings.tracePath = options.trace;
    settings.render = _render.get();
    settings.renderFeatures = options.renderFeatures;
    settings.antialiasing = options.antialiasing;
    try {
        _runtime = engine::runtime::RuntimeBuilder(settings)
                       .Register(game::RegisterTypes)
                       .Register(RegisterDemoTypes)
                       .Build();
    } catch (const DataError& failure) {
        error = failure.what();
        return false;
    }
    if (options.cheats) {
        framework::cheats::binding::CheatConfiguration::Of(*_runtime).EnableMenu();
    }
    // The SDK core reads the run's settings when the application scene creates it.
    auto& sdk = _runtime->AddSystem(std::make_unique<framework::sdk::bundle::SdkOverrides>());
    // An empty option leaves the value SdkOverrides starts with, whereas forcedLaw is copied
    // whatever it holds.
    if (!options.geolocationUrl.empty()) {
        sdk.geolocationEndpoint = options.geolocationUrl;
    }
    sdk.forcedLaw = options.forcedLaw;
    if (!options.analyticsCollector.empty()) {
        sdk.analyticsCollector = options.analyticsCollector;
    }

    // Without a script nothing needs its targets resolved, so the resolver members stay null.
    if (options.input.empty()) {
        return true;
    }
    auto& input = *_runtime->GetSystem<engine::input::InputSystem>();
    auto& ui = *_runtime->GetSystem<engine::ui::UiSystem>();
    try {
        input.SetScript(engine::input::ScriptedInput::Load(options.input));
    } catch (const engine::input::ScriptedInputError& failure) {
        error = failure.what();
        return false;
    }
    // Scene objects go to the camera, window fields to the windows, cheats to the cheat menu,
    // paths to the UI.
    _uiTargets = std::make_unique<engine::ui::UiTargetResolver>(ui);
    // Each resolver takes a raw pointer to the one made before it, so the chain is built from its
    // far end: UI, cheats, windows and then the camera, which the script asks first.
    _cheatTargets = std::make_unique<framework::cheats::binding::CheatTargetResolver>(
        *_runtime, ui, _uiTargets.get());
    _windowTargets = std::make_unique<framework::windows::WindowTargetResolver>(
        *_runtime, ui, _cheatTargets.get());
    _targetResolver =
        std::make_unique<framework::camera::CameraTargetResolver>(*_runtime, _windowTargets.get());
    input.GetScript()->SetResolver(_targetResolver.get());
    return true;
}

bool GameRuntime::LoadFirstScene(const Options& options, std::string& error) {
    auto& scenes = *_runtime->GetSystem<engine::core::SceneManager>();
    try {
        // A scene named in the options wins over the build list, whose first entry is the default.
        // An empty list is no failure: the method still returns true.
        if (!options.scene.empty()) {
            scenes.LoadScene(fs::path(options.scene));
        } else if (scenes.SceneCount() > 0) {
            scenes.LoadScene(0);
        } else {
            engine::core::Log::Warning("The build list has no scenes; running an empty scene");
        }
    } catch (const DataError& failure) {
        error = failure.what();
        return false;
    }
    return true;
}

void GameRuntime::Frame() {
    _runtime->Frame();
    // The scope lasts to the end of the method, so its phase covers the render host's Present and
    // not the runtime's own frame.
    const engine::core::ProfileScope present(_runtime->GetProfiler(),
                                             engine::core::ProfilePhase::Present);
    _render->Present();
}

void GameRuntime::Finish(const Options& options) {
    // Quitting is announced before the save, so preferences changed in answer to it are still
    // written.
    _runtime->GetSystem<engine::core::Application>()->NotifyQuitting();
    _runtime->GetSystem<engine::core::Prefs>()->Save();
    if (!options.dumpState.empty()) {
        _runtime->GetSystem<engine::core::StateReport>()->Write(options.dumpState);
    }
    if (!options.screenshot.empty()) {
        std::string error;
        // A failed screenshot is only logged, so the shutdown below still runs.
        if (!_render->WriteScreenshot(options.screenshot, error)) {
            engine::core::Log::Error("Screenshot not written: " + error);
        }
    }
    // This comes last because the steps above still fetch systems from the runtime.
    _runtime->Shutdown();
}

}  // namespace depot
