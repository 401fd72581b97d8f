#pragma once

#include <functional>
#include <memory>

namespace engine::platform {

// Work that may run beside the main thread while it waits on something else (the window
// opening): on the desktop on a thread of its own, in a browser, which gives the game no
// threads, at once. Wait (or the destructor) returns once the work is done.
class BackgroundTask {
public:
    explicit BackgroundTask(std::function<void()> work);
    ~BackgroundTask();
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    void Wait();

private:
    struct Worker;
    std::unique_ptr<Worker> _worker;
};

}  // namespace engine::platform
