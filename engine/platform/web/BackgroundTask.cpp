#include "engine/platform/BackgroundTask.h"

namespace engine::platform {

// The page has no threads for the game: the work is done before the constructor returns.
struct BackgroundTask::Worker {};

BackgroundTask::BackgroundTask(std::function<void()> work) {
    work();
}

BackgroundTask::~BackgroundTask() = default;

void BackgroundTask::Wait() {}

}  // namespace engine::platform
