/*
 * Ignores the camera arguments and warns on each call, then runs the completion callback, if the
 * method takes one, before returning. No work is left pending afterwards.
 */
#include "framework/api/camera/NullCameraManager.h"

#include "framework/api/NullDebug.h"

namespace framework::api::camera {

namespace {

void Warn() {
    api::NullDebug::LogWarning<NullCameraManager>();
}

// Calling an empty std::function throws std::bad_function_call, so the test lets callers pass no
// callback.
void Complete(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

void NullCameraManager::Focus(const engine::math::Vector3& /*position*/, float /*fieldOfView*/,
                              bool /*lockInput*/, std::function<void()> onFocusCompleted) {
    Warn();
    // Runs inside the call to Focus, so a caller must have its own state ready before calling, not
    // after.
    Complete(onFocusCompleted);
}

void NullCameraManager::UnfocusAndRestore(std::function<void()> onRestoreCompleted) {
    Warn();
    Complete(onRestoreCompleted);
}

void NullCameraManager::SetCameraLockState(bool /*isLocked*/) {
    Warn();
}

void NullCameraManager::TrackPosition(engine::core::Ref<engine::core::GameObject> /*target*/,
                                      float /*fieldOfView*/) {
    Warn();
}

void NullCameraManager::StopTrackPosition() {
    Warn();
}

void NullCameraManager::StopTrackPositionAndRestore(std::function<void()> onPositionRestored) {
    Warn();
    Complete(onPositionRestored);
}

}  // namespace framework::api::camera
