#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/RenderHost.h"
#include "engine/ui/UiTargetResolver.h"
#include "framework/camera/CameraTargetResolver.h"
#include "framework/cheats/binding/CheatTargetResolver.h"
#include "framework/windows/WindowTargetResolver.h"
#include "main/CommandLine.h"

struct SDL_Window;

namespace depot {

// The game a run plays: the render host, the runtime built with every layer's registration, and
// the scripted input with what resolves its targets. Ends as a quit does: the quit event, saved
// preferences, the state dump and the screenshot.
class GameRuntime {
public:
    GameRuntime() = default;
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    // The run's persistent-data folder (--data-dir or the platform's) into dataPath, with its
    // Saves folder made and both checked writable; what is wrong with it, or empty. Touches
    // only the disk, so it may run while the window opens.
    static std::string CheckDataFolder(const Options& options, std::filesystem::path& dataPath);
    // Each returns false with the reason in error when the run cannot start. dataPath is a
    // folder CheckDataFolder accepted.
    bool Open(const Options& options, const std::filesystem::path& assets,
              const std::filesystem::path& dataPath, SDL_Window* window, std::string& error);
    bool LoadFirstScene(const Options& options, std::string& error);

    // One frame, drawn and shown. Authored data that cannot be used throws core::DataError.
    void Frame();
    void Finish(const Options& options);

    engine::core::Runtime& GetRuntime() { return *_runtime; }

private:
    // Declared before the runtime, whose render system draws through it.
    std::unique_ptr<engine::render::RenderHost> _render;
    std::unique_ptr<engine::core::Runtime> _runtime;
    // Scripted taps on UI paths resolve through the UI; object taps land where the main camera
    // shows the object; cheat taps find their way on the cheat menu. The camera's resolver
    // answers all, asking the others in turn.
    std::unique_ptr<engine::ui::UiTargetResolver> _uiTargets;
    std::unique_ptr<framework::cheats::binding::CheatTargetResolver> _cheatTargets;
    std::unique_ptr<framework::windows::WindowTargetResolver> _windowTargets;
    std::unique_ptr<framework::camera::CameraTargetResolver> _targetResolver;
};

}  // namespace depot
