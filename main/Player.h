#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderHost.h"
#include "framework/camera/CameraTargetResolver.h"
#include "framework/windows/WindowTargetResolver.h"
#include "main/CommandLine.h"

struct SDL_Window;

namespace engine::ui {
class UiTargetResolver;
}

namespace depot {

// Runs one game from the command line's options: builds the runtime and its systems, opens the
// window (or none when headless), loads the first scene, loops frames until a quit or a limit,
// and writes the reports that were asked for. Exit status: 0 on a normal end, 2 on unusable
// data.
class Player {
public:
    explicit Player(Options options);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    int Run();

    // The steps of Run, for programs that drive the game themselves (benchmarks). Open returns
    // false after printing why the run cannot start; Frame returns false once authored data
    // has ended the run (Finish has then run); Finish ends it as a quit does.
    bool Open();
    bool Frame();
    void Finish();
    engine::core::Runtime& GetRuntime() { return *_runtime; }

private:
    // Each returns false after printing one line to stderr when the run cannot go on.
    bool OpenLog();
    bool FindAssets();
    bool OpenWindow();
    bool OpenRenderer();
    bool BuildRuntime();
    bool LoadFirstScene();
    void PollPlatformEvents();
    // F11: the desktop-sized fullscreen and back to the window.
    void ToggleFullscreen();
    bool LimitReached() const;
    void PaceFrame(double frameStart);
    void WriteStats() const;

    Options _options;
    std::string _assets;
    std::unique_ptr<engine::core::StderrLogSink> _stderrLog;
    std::unique_ptr<engine::core::FileLogSink> _fileLog;
    // Declared before the runtime, whose render system draws through it.
    std::unique_ptr<engine::render::RenderHost> _render;
    std::unique_ptr<engine::core::Runtime> _runtime;
    // Scripted taps on UI paths resolve through the UI; object taps land where the main camera
    // shows the object. The camera's resolver answers both, asking the UI's for UI targets.
    std::unique_ptr<engine::ui::UiTargetResolver> _uiTargets;
    std::unique_ptr<framework::windows::WindowTargetResolver> _windowTargets;
    std::unique_ptr<framework::camera::CameraTargetResolver> _targetResolver;
    SDL_Window* _window = nullptr;
    bool _sdlVideo = false;
    // The first presented frame of the run, and of the first game scene when one is loaded.
    double _firstFrameMs = -1.0;
    double _firstGameFrameMs = -1.0;
    std::vector<double> _frameMs;
};

}  // namespace depot
