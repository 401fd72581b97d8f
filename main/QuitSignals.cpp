#include "main/QuitSignals.h"

#include <SDL.h>

#include <csignal>
#include <initializer_list>

namespace depot {

namespace {

// A signal handler can reach nothing but a static flag.
volatile std::sig_atomic_t received = 0;

void Note(int signal) {
    received = signal;
}

}  // namespace

void QuitSignals::Install() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // Handled once; the next one of the same kind acts as if there were no handler.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

int QuitSignals::Take() {
    const int signal = received;
    received = 0;
    return signal;
}

}  // namespace depot
