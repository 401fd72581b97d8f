#pragma once

namespace depot {

// SIGTERM, SIGINT and SIGHUP end the run as a quit does, windowed or headless, so the game saves
// as on any quit. The handler only notes the signal (all a handler may safely do); the main loop
// asks for the quit when it sees it. A second signal of the same kind ends the process the
// default way, for a quit that does not come.
class QuitSignals {
public:
    // Installs the handlers; before SDL starts, which then leaves the signals to us.
    static void Install();
    // The signal received since the last call, or 0.
    static int Take();
};

}  // namespace depot
