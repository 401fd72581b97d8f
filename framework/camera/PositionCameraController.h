#pragma once

#include <functional>
#include <optional>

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

    // Flies to the position with the player's pan detached, so that it comes to rest at the
    // focus screen point; a focus still running is replaced and its callback never runs.
    void Focus(const engine::math::Vector3& position, std::function<void()> onFocusCompleted);
    // Where focused positions come to rest, in screen pixels from the top left: a window over
    // part of the screen moves it into the part left free. The last focus moves with it until
    // the player pans (the window may open after the focus began, and once it closes the
    // position glides back to the centre). Nothing is the screen's centre.
    void SetFocusScreenPoint(std::optional<engine::math::Vector2> screenPoint);
    // Follows the object; no object stops following.
    void TrackPosition(engine::core::Ref<engine::core::GameObject> target);

    // The ground point the camera sees at the screen point.
    engine::math::Vector3 GroundPointUnder(const engine::math::Vector3& screenPosition) const;
    // Moves the rig and its target together so that the ground point is at the screen point
    // again (within the bounds, as drags are): a zoom of the player's keeps the point it zooms
    // at in place. Only while the player pans: not while locked, focusing or following.
    void KeepGroundPointAt(const engine::math::Vector3& groundPoint,
                           const engine::math::Vector3& screenPosition);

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
    bool Arrived() const override;
    // The rig's target that brings the position to the focus screen point.
    engine::math::Vector3 FocusTarget(const engine::math::Vector3& position) const;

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
    std::optional<engine::math::Vector2> _focusScreenPoint;
    // The position of the last focus, until the player takes the camera or it follows.
    std::optional<engine::math::Vector3> _focusPosition;

    engine::core::ListenerId _beginListener = engine::core::ListenerId::None;
    engine::core::ListenerId _holdListener = engine::core::ListenerId::None;
    engine::core::ListenerId _endListener = engine::core::ListenerId::None;
};

}  // namespace framework::camera
