/*
 * Slides the camera rig by steering a target position that Update eases the rig towards. Drags,
 * focusing and following only write that target, so whichever wrote last decides where the rig
 * goes. KeepGroundPointAt is the exception: it shifts rig and target together while a zoom is
 * running. Touch listeners are attached only while the player may pan, and following an object
 * detaches them.
 */
#include "framework/camera/PositionCameraController.h"

#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "framework/camera/DTween.h"

namespace framework::camera {

using engine::math::Vector2;
using engine::math::Vector3;

namespace {

// Closer than this (squared distance) the rig counts as arrived.
constexpr float ArrivedSquaredDistance = 0.0001f;

// Left squared to save the root: the 0.0001 limit stands for a gap of 0.01 units.
float SquaredDistance(const Vector3& a, const Vector3& b) {
    const Vector3 gap = a - b;
    return glm::dot(gap, gap);
}

}  // namespace

Vector3 PositionCameraController::CameraPosition() const {
    return GetTransform().GetPosition();
}

// Repeated calls add no second set of listeners. Without a CameraInput the flag stays false, so a
// later call can still subscribe.
void PositionCameraController::SubscribeInput() {
    if (_isInputSubscribed || !CameraInput) {
        return;
    }
    InputProvider& provider = CameraInput->GetInputProvider();
    // The listeners capture this, so their ids are kept for UnsubscribeInput to remove exactly
    // these.
    _beginListener = provider.OnSingleTouchBegin.Add(
        [this](const Vector3& position) { OnBeginSingleTouch(position); });
    _holdListener = provider.OnSingleTouchHold.Add(
        [this](const Vector3& position) { OnHoldSingleTouch(position); });
    _endListener = provider.OnSingleTouchEnded.Add(
        [this](const Vector3& position) { OnEndSingleTouch(position); });
    _isInputSubscribed = true;
}

void PositionCameraController::UnsubscribeInput() {
    if (!_isInputSubscribed) {
        return;
    }
    _isInputSubscribed = false;
    if (!CameraInput) {
        return;  // the input went first, and its events with it
    }
    InputProvider& provider = CameraInput->GetInputProvider();
    provider.OnSingleTouchBegin.Remove(_beginListener);
    provider.OnSingleTouchHold.Remove(_holdListener);
    provider.OnSingleTouchEnded.Remove(_endListener);
}

void PositionCameraController::ResetCamera() {
    _targetPosition = CameraPosition();
}

void PositionCameraController::Focus(const Vector3& position,
                                     std::function<void()> onFocusCompleted) {
    _focusPosition = position;
    // The target is set before the glide starts, so Arrived already measures against the new
    // place.
    _targetPosition = FocusTarget(position);
    Glide(std::move(onFocusCompleted));
}

void PositionCameraController::SetFocusScreenPoint(std::optional<Vector2> screenPoint) {
    _focusScreenPoint = screenPoint;
    // The last focus follows until the player takes the camera: a window that opens late moves
    // it into the free part, one that closes brings it back to the centre.
    if (_focusPosition) {
        _targetPosition = FocusTarget(*_focusPosition);
    }
}

Vector3 PositionCameraController::FocusTarget(const Vector3& position) const {
    if (!_focusScreenPoint || !MainCamera || !_cameraViewBounds) {
        return position;
    }
    // The rig only slides, so every ground point on screen moves as far as the rig does.
    const Vector3 point(_focusScreenPoint->x, _focusScreenPoint->y, 0.0f);
    // With the rig at x 10 and the screen point seeing ground x 14, focusing x 50 gives 10 + 50 -
    // 14 = 46. The rig slides by 36 and the screen point then sees 50. The result holds mid-glide
    // too, as the offset between rig and seen ground stays the same.
    return CameraPosition() + position - GroundPointUnder(point);
}

void PositionCameraController::TrackPosition(engine::core::Ref<engine::core::GameObject> target) {
    _target = std::move(target);
    // Kept apart from _target, which can become empty later. The rig then finishes its way to the
    // object's last known position, and input stays detached until TrackPosition is called again.
    _hasTarget = static_cast<bool>(_target);
    _focusPosition.reset();
    if (_hasTarget) {
        UnsubscribeInput();
    } else {
        SubscribeInput();
    }
}

void PositionCameraController::Update() {
    engine::core::Transform& rig = GetTransform();
    if (_hasTarget) {
        if (_target) {
            _targetPosition = _target->GetTransform().GetPosition();
        }
    } else if (IsInputLocked && _isInputSubscribed) {
        // Pinning the target to the rig stops the pan. It applies only while input is subscribed,
        // so a focus, which detaches input, still flies when locked.
        _targetPosition = rig.GetPosition();
    }
    const Vector3 position = rig.GetPosition();
    if (SquaredDistance(position, _targetPosition) > ArrivedSquaredDistance) {
        // The target's component across the ground is zeroed, z for XY bounds and y otherwise, so
        // a followed object's height does not lift the rig.
        const bool flatOnXY =
            _cameraViewBounds && _cameraViewBounds->GetPlaneAxis() == PlaneAxis::XY;
        (flatOnXY ? _targetPosition.z : _targetPosition.y) = 0.0f;
        rig.SetPosition(DTween::Step(position, _targetPosition, _movementVelocity,
                                     Omega(_movementSmoothness), DeltaTime()));
    }
}

void PositionCameraController::OnBeginSingleTouch(const Vector3& screenPosition) {
    _touchPhase = SingleTouchPhase::Begin;
    _focusPosition.reset();
    // Touching down stops a running glide where the rig is, and the ground point grabbed here is
    // the reference for the whole drag.
    _targetPosition = CameraPosition();
    _dragStartPosition = GroundPointUnder(screenPosition);
}

void PositionCameraController::OnHoldSingleTouch(const Vector3& screenPosition) {
    // A hold without a begin has no grabbed point to measure from, as when the touch started
    // before input was subscribed.
    if (_touchPhase != SingleTouchPhase::Begin) {
        return;
    }
    const Vector3 hit = GroundPointUnder(screenPosition);
    // With the rig at x 10, the grabbed point at 5, the finger now over 3 and a speed of 4, the
    // target is 10 + 2 * 4 = 18. The difference shrinks as the rig brings the grabbed point back
    // under the finger.
    _targetPosition = CameraPosition() + (_dragStartPosition - hit) * _moveSpeed;
    if (_cameraViewBounds && !_cameraViewBounds->Contains(_targetPosition)) {
        _targetPosition = _cameraViewBounds->ClosestPoint(_targetPosition);
    }
}

void PositionCameraController::OnEndSingleTouch(const Vector3& /*screenPosition*/) {
    _touchPhase = SingleTouchPhase::Ended;
    _dragStartPosition = Vector3(0.0f);
}

Vector3 PositionCameraController::GroundPointUnder(const Vector3& screenPosition) const {
    if (!MainCamera || !_cameraViewBounds) {
        return CameraPosition();  // an incomplete rig does not pan
    }
    return _cameraViewBounds->GroundRayCast(
        MainCamera->ScreenPointToRay(Vector2(screenPosition.x, screenPosition.y)));
}

void PositionCameraController::KeepGroundPointAt(const Vector3& groundPoint,
                                                 const Vector3& screenPosition) {
    if (!_isInputSubscribed || IsInputLocked || _hasTarget) {
        return;
    }
    // If the point was at x 8 and the screen point now sees 6, the shift is 2. Bounds may shorten
    // it, and the rig then moves only by the shortened amount.
    Vector3 shift = groundPoint - GroundPointUnder(screenPosition);
    const bool flatOnXY = _cameraViewBounds && _cameraViewBounds->GetPlaneAxis() == PlaneAxis::XY;
    (flatOnXY ? shift.z : shift.y) = 0.0f;
    Vector3 target = _targetPosition + shift;
    if (_cameraViewBounds && !_cameraViewBounds->Contains(target)) {
        target = _cameraViewBounds->ClosestPoint(target);
    }
    // The rig moves as far as its target, so the spring between them is left as it was.
    engine::core::Transform& rig = GetTransform();
    // Must run before _targetPosition is overwritten, since the old target gives the distance to
    // move.
    rig.SetPosition(rig.GetPosition() + (target - _targetPosition));
    _targetPosition = target;
}

// Uses the same limit at which Update stops moving the rig; a tighter one here could leave a glide
// never arriving.
bool PositionCameraController::Arrived() const {
    return SquaredDistance(CameraPosition(), _targetPosition) <= ArrivedSquaredDistance;
}

}  // namespace framework::camera
