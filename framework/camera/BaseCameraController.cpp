#include "framework/camera/BaseCameraController.h"

#include "engine/core/Runtime.h"

namespace framework::camera {

void BaseCameraController::Start() {
    SubscribeInput();
    ResetCamera();
}

void BaseCameraController::OnDestroy() {
    UnsubscribeInput();
}

float BaseCameraController::DeltaTime() const {
    return GetRuntime().GetTime().DeltaTime();
}

float BaseCameraController::Omega(float smoothness) const {
    return smoothness / GetRuntime().GetTime().TimeScale();
}

void BaseCameraController::Glide(std::function<void()> onFocusCompleted) {
    if (_focusRoutine) {
        StopRoutine(_focusRoutine);
        _focusRoutine = {};
    }
    const engine::core::RoutineHandle handle =
        StartRoutine(GlideRoutine(std::move(onFocusCompleted)));
    // A glide to where the camera already is ends before StartRoutine returns.
    if (GetRuntime().GetRoutines().IsRunning(handle)) {
        _focusRoutine = handle;
    }
}

engine::core::Routine BaseCameraController::GlideRoutine(std::function<void()> onFocusCompleted) {
    UnsubscribeInput();
    while (!Arrived()) {
        co_await engine::core::NextFrame{};
    }
    SubscribeInput();
    // Cleared before the callback, which may start the next focus.
    _focusRoutine = {};
    if (onFocusCompleted) {
        onFocusCompleted();
    }
}

}  // namespace framework::camera
