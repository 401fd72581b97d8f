#pragma once

#include <memory>
#include <optional>

#include "main/CommandLine.h"
#include "main/EventPump.h"
#include "main/FrameStats.h"
#include "main/GameRuntime.h"
#include "main/GameWindow.h"
#include "main/LogSinks.h"
#include "main/ProfileFile.h"

namespace engine::core {
class Application;
}

namespace depot {

// Runs one game from the command line's options: sets up the log, finds the assets, opens the
// window (none when headless), builds the game, plays frames until a quit, a limit or a quit
// signal, and writes the reports that were asked for. Exit status: 0 on a normal end, 2 on
// unusable data (an unwritable data folder, a save it may not read), 3 when the run ends with
// progress it could not save. Whoever calls the frames (engine::platform::FrameLoop) calls
// Start once, Frame until it answers false, then End.
class Player {
public:
    explicit Player(Options options);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // False after printing one line to stderr when the run cannot start (exit status 2).
    bool Start();
    // One frame, paced to the target frame rate where the platform does not pace frames
    // itself; false once the run is over.
    bool Frame();
    // Finishes the run and answers its exit status.
    int End();

private:
    bool Open();
    bool LimitReached() const;
    void Finish();
    // The exit status of a run that has finished, saying on stderr what went wrong.
    static int EndStatus(const engine::core::Application& application);

    Options _options;
    LogSinks _log;
    std::unique_ptr<GameWindow> _window;
    std::unique_ptr<GameRuntime> _game;
    std::optional<FrameStats> _stats;
    std::optional<EventPump> _events;
    std::optional<ProfileFile> _profile;
    // Set when authored data or a scripted step failed during a frame: the run ends with at
    // least status 2.
    bool _failed = false;
};

}  // namespace depot
