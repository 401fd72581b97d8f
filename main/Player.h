#pragma once

#include <memory>
#include <optional>

#include "main/CommandLine.h"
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
// window (none when headless), builds the game, loops frames until a quit, a limit or a quit
// signal, and writes the reports that were asked for. Exit status: 0 on a normal end, 2 on
// unusable data (an unwritable data folder, a save it may not read), 3 when the run ends with
// progress it could not save.
class Player {
public:
    explicit Player(Options options);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    int Run();

private:
    // False after printing one line to stderr when the run cannot start.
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
    std::optional<ProfileFile> _profile;
};

}  // namespace depot
