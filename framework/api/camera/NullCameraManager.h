#pragma once

#include <functional>

#include "framework/api/camera/ICameraManager.h"

namespace framework::api::camera {

// Moves no camera: every operation warns, and those with a completion callback call it at once
// so callers waiting for the camera go on. The camera is never locked.
class NullCameraManager final : public ICameraManager {
public:
    // The render layer has no main-camera lookup yet, so there is no camera to hold.
    engine::core::Ref<engine::render::Camera> Camera() const override { return {}; }
    bool IsCameraLocked() const override { return false; }
    void Focus(const engine::math::Vector3& position, float fieldOfView, bool lockInput,
               std::function<void()> onFocusCompleted) override;
    void UnfocusAndRestore(std::function<void()> onRestoreCompleted) override;
    void SetCameraLockState(bool isLocked) override;
    void TrackPosition(engine::core::Ref<engine::core::GameObject> target,
                       float fieldOfView) override;
    void StopTrackPosition() override;
    void StopTrackPositionAndRestore(std::function<void()> onPositionRestored) override;
};

}  // namespace framework::api::camera
