/*
 * Runs the frames in a blocking loop on the caller's thread, then returns end's status.
 */
#include "engine/platform/FrameLoop.h"

namespace engine::platform {

int FrameLoop::Run(std::function<bool()> frame, std::function<int()> end) {
    while (frame()) {
    }
    return end();
}

bool FrameLoop::PacedByPlatform() {
    return false;
}

}  // namespace engine::platform
