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

}  // namespace framework::camera
