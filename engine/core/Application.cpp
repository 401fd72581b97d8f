/*
 * Keeps program-wide state such as the data folder, focus, pause and quitting, and reaches the
 * desktop through SDL. The focus and pause methods raise an event only on a change. Quitting has
 * two stages: a request sets a flag, and NotifyQuitting raises the event once.
 */
#include "engine/core/Application.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::core {

Application::Application(Settings settings) : _settings(std::move(settings)) {
    std::string& path = _settings.persistentDataPath;
    // The closing slash lets a file name be appended directly; an empty path stays empty instead
    // of becoming the root folder.
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        Log::Error("Cannot create the data folder " + path + ": " + error.message());
    }
}

void Application::SetNeverSleep(bool neverSleep) {
    _neverSleep = neverSleep;
    // Without SDL video the choice is only stored.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        if (neverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
}

bool Application::OpenURL(const std::string& url) {
    // Keeps other schemes, such as file:, from reaching the system's opener.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("Not opening \"" + url + "\": only http and https pages are opened");
        return false;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Info("Not opening " + url + ": no window in this run");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    Log::Info("Opened " + url + " in the browser");
    return true;
}

void Application::NotifyFocus(bool focused) {
    if (_focused != focused) {
        // Stored before the event, so a listener that reports the same focus again does not raise
        // it twice.
        _focused = focused;
        _focusChanged.Invoke(focused);
    }
}

void Application::NotifyPause(bool paused) {
    if (_paused != paused) {
        _paused = paused;
        _pauseChanged.Invoke(paused);
    }
}

void Application::QuitWithError(std::string reason) {
    // The first reason given is kept; later calls only repeat the quit request.
    if (_error.empty()) {
        _error = std::move(reason);
    }
    _quitRequested = true;
}

void Application::SetUnsaved(const std::string& name, std::string reason) {
    _unsaved.insert_or_assign(name, std::move(reason));
}

void Application::NotifyQuitting() {
    _quitRequested = true;
    if (!_quitNotified) {
        // Set before the event, so a listener that calls back in here does not raise it again.
        _quitNotified = true;
        _quitting.Invoke();
    }
}

std::string Application::DefaultPersistentDataPath() {
    char* path = SDL_GetPrefPath("", "depot");
    if (path == nullptr) {
        return {};
    }
    // Copied because SDL owns the allocation, which has to go back through SDL_free.
    std::string result(path);
    SDL_free(path);
    return result;
}

}  // namespace engine::core
