#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/serial/FieldRange.h"
#include "framework/camera/BaseCameraController.h"
#include "framework/camera/CameraViewBounds.h"

namespace framework::camera {

// Where the player's single touch is in its life.
enum class SingleTouchPhase { Null = 0, Begin = 1, Ended = 2 };

// Slides the camera rig over the ground: drags pan it inside the view bounds, and code can fly
// it to a point or have it follow an object. Every move glides on a spring.
class PositionCameraController : public BaseCameraController {
public:
    // The player's pan is frozen.
    bool IsInputLocked = false;

    engine::math::Vector3 CameraPosition() const;

    // Flies to the position with the player's pan detached; a focus still running is replaced
    // and its callback never runs.
    void Focus(const engine::math::Vector3& position, std::function<void()> onFocusCompleted);
    // Follows the object; no object stops following.
    void TrackPosition(engine::core::Ref<engine::core::GameObject> target);

    void SubscribeInput() override;
    void UnsubscribeInput() override;
    void ResetCamera() override;

    template <class V>
    void VisitFields(V& v) {
        BaseCameraController::VisitFields(v);
        v("IsInputLocked", IsInputLocked);
        v("_cameraViewBounds", _cameraViewBounds);
        v("_moveSpeed", _moveSpeed, engine::serial::FieldRange::Above(0, 1000));
        v("_movementSmoothness", _movementSmoothness);
    }

protected:
    void Update() override;

private:
    void OnBeginSingleTouch(const engine::math::Vector3& screenPosition);
    void OnHoldSingleTouch(const engine::math::Vector3& screenPosition);
    void OnEndSingleTouch(const engine::math::Vector3& screenPosition);
    engine::math::Vector3 GroundPointUnder(const engine::math::Vector3& screenPosition) const;
    bool Arrived() const override;

    engine::core::Ref<CameraViewBounds> _cameraViewBounds;
    float _moveSpeed = 4.0f;
    float _movementSmoothness = 11.0f;
    engine::math::Vector3 _dragStartPosition{0.0f};
    engine::math::Vector3 _movementVelocity{0.0f};
    engine::math::Vector3 _targetPosition{0.0f};
    SingleTouchPhase _touchPhase = SingleTouchPhase::Null;
    bool _isInputSubscribed = false;
    engine::core::Ref<engine::core::GameObject> _target;
    bool _hasTarget = false;

    engine::core::ListenerId _beginListener = engine::core::ListenerId::None;
    engine::core::ListenerId _holdListener = engine::core::ListenerId::None;
    engine::core::ListenerId _endListener = engine::core::ListenerId::None;
};

}  // namespace framework::camera
