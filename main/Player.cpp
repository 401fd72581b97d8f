#include "main/Player.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/BackgroundTask.h"
#include "engine/platform/FrameLoop.h"
#include "main/AssetSearch.h"
#include "main/FramePacer.h"
#include "main/QuitSignals.h"

namespace depot {

using namespace engine::core;

namespace {

void Fail(const std::string& line) {
    std::fprintf(stderr, "depot: %s\n", line.c_str());
}

}  // namespace

Player::Player(Options options) : _options(std::move(options)) {
    if (!_options.stats.empty()) {
        _stats.emplace();
    }
}

Player::~Player() {
    // The game draws into the window; the log outlives both.
    _game.reset();
    _window.reset();
    SDL_Quit();
}

bool Player::Start() {
    QuitSignals::Install();
    if (!Open()) {
        return false;
    }
    if (_window) {
        _events.emplace(*_window, _game->GetRuntime());
    }
    return true;
}

bool Player::Frame() {
    Runtime& runtime = _game->GetRuntime();
    Application& application = *runtime.GetSystem<Application>();
    const double frameStart = SecondsSinceProcessStart();
    FrameProfiler& profiler = runtime.GetProfiler();
    profiler.BeginFrame();
    if (_events) {
        _events->Poll();
    }
    try {
        _game->Frame();
    } catch (const DataError& error) {
        // Authored data that cannot be used: end as a quit would (progress is saved), but say
        // why and report the failure.
        Fail(error.what());
        _failed = true;
        return false;
    } catch (const engine::input::ScriptedInputError& error) {
        // A scripted step that cannot be taken (a cheat that is not on the menu) ends the run
        // the same way.
        Fail(error.what());
        _failed = true;
        return false;
    }
    profiler.EndFrame();
    if (_profile) {
        _profile->Write(runtime.GetTime().FrameCount(), profiler);
    }
    if (_stats) {
        // The application scene is index 0; every later index is a game scene.
        _stats->Add(frameStart, SecondsSinceProcessStart(),
                    runtime.GetSystem<SceneManager>()->GetActiveSceneBuildIndex() > 0);
    }
    if (const int signal = QuitSignals::Take(); signal != 0) {
        Log::Info(std::string("Quitting on ") + strsignal(signal));
        application.Quit();
    }
    if (LimitReached()) {
        application.Quit();
    }
    if (application.IsQuitting()) {
        return false;
    }
    if (_window && !engine::platform::FrameLoop::PacedByPlatform()) {
        FramePacer(application).Wait(frameStart);
    }
    return true;
}

int Player::End() {
    Finish();
    const int status = EndStatus(*_game->GetRuntime().GetSystem<Application>());
    // Progress it could not save as well as a failed run is the worse news.
    return _failed ? std::max(2, status) : status;
}

int Player::EndStatus(const Application& application) {
    // The error says why the run stopped; what it left unsaved follows from it.
    if (!application.Error().empty()) {
        Fail(application.Error());
        return 2;
    }
    for (const auto& [name, reason] : application.Unsaved()) {
        Fail("progress not saved: " + name + ": " + reason);
    }
    return application.Unsaved().empty() ? 0 : 3;
}

bool Player::Open() {
    std::string error;
    if (!_log.Open(_options.log, _options.logLevel, error)) {
        Fail(error);
        return false;
    }
    const std::optional<std::filesystem::path> assets =
        AssetSearch::OfThisProgram().Find(_options.assets, error);
    if (!assets) {
        Fail(error);
        return false;
    }
    if (_options.headless && std::getenv("SDL_AUDIODRIVER") == nullptr) {
        // A headless run's sounds go nowhere: it must not take the machine's speakers.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // The data folder's check waits on the disk (it syncs a probe file), the window on the
    // display and the driver: they wait side by side.
    std::filesystem::path dataPath;
    std::string dataError;
    engine::platform::BackgroundTask dataCheck(
        [&] { dataError = GameRuntime::CheckDataFolder(_options, dataPath); });
    if (!_options.headless) {
        _window = std::make_unique<GameWindow>();
        if (!_window->Open(_options.width, _options.height, error)) {
            Fail(error);
            return false;
        }
    }
    dataCheck.Wait();
    if (!dataError.empty()) {
        Fail(dataError);
        return false;
    }
    _game = std::make_unique<GameRuntime>();
    if (!_game->Open(_options, *assets, dataPath, _window ? _window->Get() : nullptr, error)) {
        Fail(error);
        return false;
    }
    if (!_options.profile.empty()) {
        _profile.emplace();
        if (!_profile->Open(_options.profile, error)) {
            Fail("cannot write the profile: " + error);
            return false;
        }
        _game->GetRuntime().GetProfiler().StartProfiling();
    }
    if (!_game->LoadFirstScene(_options, error)) {
        Fail(error);
        return false;
    }
    return true;
}

bool Player::LimitReached() const {
    const Time& time = _game->GetRuntime().GetTime();
    if (_options.frames && time.FrameCount() >= *_options.frames) {
        return true;
    }
    // A hair under the limit counts: the timeline is a sum of float steps. It goes on while the
    // game is paused, so a run that pauses still ends.
    return _options.seconds && time.Timeline() >= *_options.seconds - 1e-9;
}

void Player::Finish() {
    _game->Finish(_options);
    std::string error;
    if (_stats && !_stats->Write(_options.stats, error)) {
        Log::Error("Stats not written: " + error);
    }
    if (_profile && !_profile->Close(error)) {
        Log::Error("Profile incomplete: " + error);
    }
}

}  // namespace depot
