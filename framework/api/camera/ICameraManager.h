#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine::render {
class Camera;
}

namespace framework::api::camera {

// Moves and zooms the main camera for other parts: focus on a point, follow an object, lock the
// player's pan and zoom, and fly back.
class ICameraManager {
public:
    virtual ~ICameraManager() = default;

    virtual engine::core::Ref<engine::render::Camera> Camera() const = 0;
    virtual bool IsCameraLocked() const = 0;
    virtual void Focus(const engine::math::Vector3& position, float fieldOfView, bool lockInput,
                       std::function<void()> onFocusCompleted) = 0;
    virtual void UnfocusAndRestore(std::function<void()> onRestoreCompleted) = 0;
    virtual void SetCameraLockState(bool isLocked) = 0;
    virtual void TrackPosition(engine::core::Ref<engine::core::GameObject> target,
                               float fieldOfView) = 0;
    virtual void StopTrackPosition() = 0;
    virtual void StopTrackPositionAndRestore(std::function<void()> onPositionRestored) = 0;
};

}  // namespace framework::api::camera
