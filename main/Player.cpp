#include "main/Player.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Application.h"
#include "engine/core/DataError.h"
#include "engine/core/FileIO.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateReport.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/net/Http.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderHost.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/SceneReader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTargetResolver.h"
#include "framework/camera/CameraStateReport.h"
#include "framework/sdk/RegisterSdkTypes.h"
#include "framework/sdk/bundle/SdkOverrides.h"
#include "framework/windows/WindowClassRegistry.h"
#include "game/depot/DepotStateReport.h"
#include "main/Components.h"

namespace depot {

namespace fs = std::filesystem;
using namespace engine::core;

namespace {

constexpr float HeadlessStep = 1.0f / 60.0f;

// Frames before this many are start-up, not play, and stay out of the frame-time figures.
constexpr size_t WarmUpFrames = 60;

void Fail(const std::string& line) {
    std::fprintf(stderr, "depot: %s\n", line.c_str());
}

// The authored data root: beside the executable, in an install's share folder, or in a folder
// above it (the source tree of a build tree).
std::string FindAssetsNear(const fs::path& executable) {
    std::error_code ignored;
    const fs::path folder = executable.parent_path();
    const fs::path candidates[] = {folder / "assets", folder / ".." / "share" / "depot" / "assets"};
    for (const fs::path& candidate : candidates) {
        if (fs::is_regular_file(candidate / "build.json", ignored)) {
            return fs::weakly_canonical(candidate, ignored).string();
        }
    }
    for (fs::path at = folder; !at.empty() && at != at.root_path(); at = at.parent_path()) {
        if (fs::is_regular_file(at / "assets" / "build.json", ignored)) {
            return (at / "assets").string();
        }
    }
    return {};
}

// A scene with walkable surfaces gets its navigation mesh, made for the agent its
// NavMeshSettings describes; one without has none, not the last scene's.
void BuildNavigation(engine::nav::NavigationSystem& navigation, Scene& scene) {
    if (navigation.SurfaceCount() == 0) {
        navigation.Clear();
        return;
    }
    navigation.SetBuildSettings(engine::nav::NavMeshSettings::Find(scene));
    if (navigation.Build()) {
        Log::Info("Navigation mesh for " + scene.GetName() + ": " +
                  std::to_string(navigation.GetNavMesh()->PolygonCount()) + " polygons");
    } else {
        Log::Warning("Navigation mesh for " + scene.GetName() + ": nothing walkable");
    }
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

Player::Player(Options options) : _options(std::move(options)) {}

Player::~Player() {
    _runtime.reset();
    _render.reset();
    if (_fileLog) {
        Log::RemoveSink(_fileLog.get());
    }
    if (_stderrLog) {
        Log::RemoveSink(_stderrLog.get());
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_sdlVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Quit();
}

int Player::Run() {
    if (!Open()) {
        return 2;
    }
    Application& application = *_runtime->GetSystem<Application>();
    while (!application.IsQuitting()) {
        const double frameStart = SecondsSinceProcessStart();
        if (!Frame()) {
            return 2;
        }
        if (LimitReached()) {
            application.Quit();
        }
        PaceFrame(frameStart);
    }
    Finish();
    return 0;
}

bool Player::Open() {
    return OpenLog() && FindAssets() && OpenWindow() && OpenRenderer() && BuildRuntime() &&
           LoadFirstScene();
}

bool Player::Frame() {
    const double frameStart = SecondsSinceProcessStart();
    PollPlatformEvents();
    try {
        _runtime->Frame();
    } catch (const DataError& error) {
        // Authored data that cannot be used: end as a quit would (progress is saved), but
        // say why and report the failure.
        Fail(error.what());
        Finish();
        return false;
    }
    _render->Present();
    const double end = SecondsSinceProcessStart();
    if (_firstFrameMs < 0.0) {
        _firstFrameMs = end * 1000.0;
    }
    // The application scene is index 0; every later index is a game scene.
    if (_firstGameFrameMs < 0.0 &&
        _runtime->GetSystem<SceneManager>()->GetActiveSceneBuildIndex() > 0) {
        _firstGameFrameMs = end * 1000.0;
    }
    _frameMs.push_back((end - frameStart) * 1000.0);
    return true;
}

bool Player::OpenLog() {
    _stderrLog = std::make_unique<StderrLogSink>();
    if (_options.logLevel && _options.log.empty()) {
        _stderrLog->minimumLevel = *_options.logLevel;
    }
    Log::AddSink(_stderrLog.get());
    if (!_options.log.empty()) {
        _fileLog = std::make_unique<FileLogSink>(_options.log);
        if (!_fileLog->IsOpen()) {
            Fail("--log: cannot write " + _options.log);
            return false;
        }
        _fileLog->minimumLevel = _options.logLevel.value_or(LogLevel::Info);
        Log::AddSink(_fileLog.get());
    }
    return true;
}

bool Player::FindAssets() {
    std::error_code ignored;
    if (!_options.assets.empty()) {
        _assets = _options.assets;
    } else {
        _assets = FindAssetsNear(fs::read_symlink("/proc/self/exe", ignored));
    }
    if (_assets.empty() || !fs::is_regular_file(fs::path(_assets) / "build.json", ignored)) {
        Fail(_assets.empty() ? "cannot find the assets folder; give it with --assets DIR"
                             : "--assets: no build.json in " + _assets);
        return false;
    }
    return true;
}

bool Player::OpenWindow() {
    if (_options.headless) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail(std::string("cannot open a window: ") + SDL_GetError() +
             " (use --headless on a machine without a display)");
        return false;
    }
    _sdlVideo = true;
    engine::render::RenderHost::PrepareWindowAttributes();
    _window = SDL_CreateWindow("Depot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               _options.width, _options.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                   engine::render::RenderHost::WindowFlags());
    if (_window == nullptr) {
        Fail(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool Player::OpenRenderer() {
    engine::render::RenderHost::Settings settings;
    settings.window = _window;
    settings.offscreen = _options.headless && !_options.screenshot.empty();
    settings.size = {_options.width, _options.height};
    settings.shaderRoot = (fs::path(_assets) / "shaders").string();
    std::string error;
    _render = engine::render::RenderHost::Create(settings, error);
    if (!_render) {
        Fail("cannot render: " + error);
        return false;
    }
    return true;
}

bool Player::BuildRuntime() {
    _runtime = std::make_unique<Runtime>();
    Time& time = _runtime->GetTime();
    if (_options.fixedDt) {
        time.SetFixedDeltaTime(*_options.fixedDt);
    } else if (_options.headless) {
        time.SetFixedDeltaTime(HeadlessStep);
    }
    time.SetTimeScale(_options.timeScale);

    std::string dataPath = _options.dataDir;
    if (dataPath.empty()) {
        dataPath = Application::DefaultPersistentDataPath();
    }
    Application& application = _runtime->AddSystem(
        std::make_unique<Application>(Application::Settings{dataPath, DEPOT_VERSION}));
    auto& input =
        _runtime->AddSystem(std::make_unique<engine::input::InputSystem>(time, &application));
    input.GetInput().SetScreenSize(_options.width, _options.height);
    // Exchanges move on at the input phase, so an answer is seen by the frame it completes in.
    _runtime->AddSystem(std::make_unique<engine::net::Http>());
    auto& sdk = _runtime->AddSystem(std::make_unique<framework::sdk::bundle::SdkOverrides>());
    if (!_options.geolocationUrl.empty()) {
        sdk.geolocationEndpoint = _options.geolocationUrl;
    }
    sdk.forcedLaw = _options.forcedLaw;
    if (!_options.analyticsCollector.empty()) {
        sdk.analyticsCollector = _options.analyticsCollector;
    }
    _runtime->AddSystem(std::make_unique<Prefs>(dataPath));
    _runtime->AddSystem(std::make_unique<Random>(_options.seed.value_or(std::random_device{}())));
    _runtime->AddSystem(std::make_unique<Trace>(time, _options.trace));
    auto& report = _runtime->AddSystem(std::make_unique<StateReport>());
    Runtime& runtime = *_runtime;
    report.AddSection("buses", [&runtime] {
        return game::depot::DepotStateReport::Buses(runtime.GetActiveScene());
    });
    report.AddSection("queues", [&runtime] {
        return game::depot::DepotStateReport::Queues(runtime.GetActiveScene());
    });
    report.AddSection("locks", [&runtime] {
        return game::depot::DepotStateReport::Locks(runtime.GetActiveScene());
    });
    report.AddSection("camera", [&runtime] {
        return framework::camera::CameraStateReport::Collect(runtime.GetActiveScene());
    });
    // Simulation order: agents move, then triggers see where they went, then animators and
    // particles. Animators and particle systems would add their system on first use; adding it
    // here fixes its place.
    auto& navigation = _runtime->AddSystem(std::make_unique<engine::nav::NavigationSystem>(time));
    _runtime->AddSystem(std::make_unique<engine::physics::PhysicsWorld>());
    engine::anim::AnimationSystem::Of(*_runtime);
    _runtime->AddSystem(std::make_unique<engine::tween::TweenManager>(time));
    _render->Install(*_runtime);

    auto& registry = _runtime->AddSystem(std::make_unique<engine::serial::ComponentRegistry>());
    auto& windowClasses =
        _runtime->AddSystem(std::make_unique<framework::windows::WindowClassRegistry>());
    RegisterComponents(registry, windowClasses);
    framework::sdk::RegisterSdkTypes(*_runtime, registry);
    RegisterTypeNames();
    auto& resources =
        _runtime->AddSystem(std::make_unique<Resources>(fs::path(_assets) / "Resources"));
    engine::render::AddRenderAssetLoaders(resources,
                                          *_runtime->GetSystem<engine::render::ShaderLibrary>());
    engine::anim::AddAnimationAssetLoaders(resources);
    auto& ui = engine::ui::UiSystem::Install(*_runtime);
    // The event system follows the input's screen each frame; scripted taps on the very first
    // frame resolve before it runs, so the UI starts at the right size too.
    ui.SetScreenSize({static_cast<float>(_options.width), static_cast<float>(_options.height)});
    auto& reader = _runtime->AddSystem(
        std::make_unique<engine::serial::SceneReader>(registry, resources, *_runtime));
    try {
        auto& scenes =
            _runtime->AddSystem(std::make_unique<SceneManager>(*_runtime, _assets, reader));
        Trace& trace = *_runtime->GetSystem<Trace>();
        scenes.AddSceneLoadedListener([&trace](Scene& scene) {
            trace.Emit("scene-loaded",
                       {{"index", scene.GetBuildIndex()}, {"name", scene.GetName()}});
        });
        scenes.AddSceneLoadedListener(
            [&navigation](Scene& scene) { BuildNavigation(navigation, scene); });
    } catch (const DataError& error) {
        Fail(error.what());
        return false;
    }

    if (!_options.input.empty()) {
        try {
            input.SetScript(engine::input::ScriptedInput::Load(_options.input));
            // Scene objects go to the camera, window fields to the windows, paths to the UI.
            _uiTargets = std::make_unique<engine::ui::UiTargetResolver>(ui);
            _windowTargets = std::make_unique<framework::windows::WindowTargetResolver>(
                *_runtime, ui, _uiTargets.get());
            _targetResolver = std::make_unique<framework::camera::CameraTargetResolver>(
                *_runtime, _windowTargets.get());
            input.GetScript()->SetResolver(_targetResolver.get());
        } catch (const engine::input::ScriptedInputError& error) {
            Fail(error.what());
            return false;
        }
    }
    return true;
}

bool Player::LoadFirstScene() {
    SceneManager& scenes = *_runtime->GetSystem<SceneManager>();
    try {
        if (!_options.scene.empty()) {
            scenes.LoadScene(fs::path(_options.scene));
        } else if (scenes.SceneCount() > 0) {
            scenes.LoadScene(0);
        } else {
            Log::Warning("The build list has no scenes; running an empty scene");
        }
    } catch (const DataError& error) {
        Fail(error.what());
        return false;
    }
    return true;
}

void Player::PollPlatformEvents() {
    if (!_sdlVideo) {
        return;
    }
    Application& application = *_runtime->GetSystem<Application>();
    engine::input::Input& input = _runtime->GetSystem<engine::input::InputSystem>()->GetInput();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        input.PushEvent(event);
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 &&
            event.key.repeat == 0) {
            ToggleFullscreen();
        }
        if (event.type != SDL_WINDOWEVENT) {
            continue;
        }
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            application.NotifyPause(true);
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
            application.NotifyPause(false);
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // The event system hands the new size to the UI at the start of the next frame and
            // the renderer reads the drawable size when it begins one.
            input.SetScreenSize(event.window.data1, event.window.data2);
        }
    }
}

void Player::ToggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("Cannot switch to fullscreen: ") + SDL_GetError());
    }
}

bool Player::LimitReached() const {
    const Time& time = _runtime->GetTime();
    if (_options.frames && time.FrameCount() >= *_options.frames) {
        return true;
    }
    // A hair under the limit counts: game time is a sum of float steps.
    return _options.seconds && time.GameTime() >= *_options.seconds - 1e-9;
}

void Player::PaceFrame(double frameStart) {
    if (_options.headless) {
        return;
    }
    const Application& application = *_runtime->GetSystem<Application>();
    // Unfocused or minimised windows draw at a low rate; the game keeps running.
    int rate = application.TargetFrameRate();
    if (!application.IsFocused() || application.IsPaused()) {
        rate = 10;
    }
    if (rate <= 0) {
        return;
    }
    const double budget = 1.0 / rate;
    const double spent = SecondsSinceProcessStart() - frameStart;
    if (spent < budget) {
        std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
    }
}

void Player::Finish() {
    Application& application = *_runtime->GetSystem<Application>();
    application.NotifyQuitting();
    _runtime->GetSystem<Prefs>()->Save();
    if (!_options.dumpState.empty()) {
        _runtime->GetSystem<StateReport>()->Write(_options.dumpState);
    }
    if (!_options.screenshot.empty()) {
        std::string error;
        if (!_render->WriteScreenshot(_options.screenshot, error)) {
            Log::Error("Screenshot not written: " + error);
        }
    }
    _runtime->Shutdown();
    WriteStats();
}

void Player::WriteStats() const {
    if (_options.stats.empty()) {
        return;
    }
    std::vector<double> play;
    if (_frameMs.size() > WarmUpFrames) {
        play.assign(_frameMs.begin() + WarmUpFrames, _frameMs.end());
    }
    std::sort(play.begin(), play.end());
    auto percentile = [&](double p) {
        if (play.empty()) {
            return 0.0;
        }
        const size_t index = std::min(play.size() - 1, static_cast<size_t>(p * play.size()));
        return play[index];
    };
    const double mean =
        play.empty() ? 0.0 : std::accumulate(play.begin(), play.end(), 0.0) / play.size();
    nlohmann::ordered_json stats;
    stats["frames"] = _frameMs.size();
    stats["firstFrameMs"] = _firstGameFrameMs >= 0.0 ? _firstGameFrameMs : _firstFrameMs;
    stats["frameMs"] = {{"median", percentile(0.5)},
                        {"mean", mean},
                        {"p99", percentile(0.99)},
                        {"max", play.empty() ? 0.0 : play.back()}};
    stats["peakRssMb"] = PeakResidentMegabytes();
    std::string error;
    if (!WriteFileAtomically(_options.stats, stats.dump(2) + "\n", error)) {
        Log::Error("Stats not written: " + error);
    }
}

}  // namespace depot
