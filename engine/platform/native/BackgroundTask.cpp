/*
 * Starts the work on a new thread in the constructor and joins it in Wait or the destructor,
 * whichever comes first.
 */
#include "engine/platform/BackgroundTask.h"

#include <thread>

namespace engine::platform {

struct BackgroundTask::Worker {
    std::thread thread;
};

BackgroundTask::BackgroundTask(std::function<void()> work)
    : _worker(std::make_unique<Worker>(Worker{std::thread(std::move(work))})) {}

BackgroundTask::~BackgroundTask() {
    // Destroying a std::thread that is still joinable terminates the program, so the join must
    // come before _worker goes.
    Wait();
}

void BackgroundTask::Wait() {
    // False after the first join, so repeated calls return at once.
    if (_worker->thread.joinable()) {
        _worker->thread.join();
    }
}

}  // namespace engine::platform
