/*
 * Eases the camera's zoom towards a target value that pinches, focusing and resets write and
 * Update follows. When the player zooms, the screen point is remembered, and each step has the
 * position controller slide the rig so the ground under that point stays put.
 */
#include "framework/camera/ZoomCameraController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Runtime.h"
#include "framework/camera/DTween.h"

namespace framework::camera {

namespace {

// Closer than this the zoom counts as arrived.
constexpr float ArrivedDifference = 0.001f;

}  // namespace

// One value for both projections, so the rest of the class need not tell them apart; 0 without a
// camera.
float ZoomCameraController::FieldOfView() const {
    if (!MainCamera) {
        return 0.0f;
    }
    return MainCamera->IsOrthographic() ? MainCamera->GetOrthographicSize()
                                        : MainCamera->GetFieldOfView();
}

void ZoomCameraController::SetFieldOfView(float value) {
    if (!MainCamera) {
        return;
    }
    if (MainCamera->IsOrthographic()) {
        MainCamera->SetOrthographicSize(value);
    } else {
        MainCamera->SetFieldOfView(value);
    }
}

void ZoomCameraController::ZoomOutMinMax(const engine::math::Vector2& limits) {
    _zoomOutMinMax = limits;
    // A zero step only clamps: at zoom 25 with limits 2 to 20 the target becomes 20. It also
    // replaces the target of a running glide. The limits' x must not exceed y, as std::clamp
    // requires.
    OnPanZoom(0.0f);
}

void ZoomCameraController::SubscribeInput() {
    if (_isInputSubscribed || !CameraInput) {
        return;
    }
    InputProvider& provider = CameraInput->GetInputProvider();
    _panZoomPointListener = provider.OnPanZoomPoint.Add(
        [this](const engine::math::Vector3& point) { _zoomPoint = point; });
    _panZoomListener = provider.OnPanZoom.Add([this](float delta) { OnPanZoom(delta); });
    _isInputSubscribed = true;
}

void ZoomCameraController::UnsubscribeInput() {
    if (!_isInputSubscribed) {
        return;
    }
    _isInputSubscribed = false;
    if (CameraInput) {
        InputProvider& provider = CameraInput->GetInputProvider();
        provider.OnPanZoomPoint.Remove(_panZoomPointListener);
        provider.OnPanZoom.Remove(_panZoomListener);
    }
}

void ZoomCameraController::ResetCamera() {
    _targetZoom = FieldOfView();
}

void ZoomCameraController::Focus(float fieldOfView, std::function<void()> onFocusCompleted) {
    _targetZoom = fieldOfView;
    // Without a point, Update changes the zoom alone and leaves the rig to its own controller.
    _zoomPoint.reset();
    Glide(std::move(onFocusCompleted));
}

void ZoomCameraController::Start() {
    // An authored start outside the limits is brought inside once, at once: otherwise the first
    // pinch or wheel step, whichever way, would jump to the nearer limit.
    SetFieldOfView(std::clamp(FieldOfView(), _zoomOutMinMax.x, _zoomOutMinMax.y));
    _positionController = GetGameObject().GetComponent<PositionCameraController>();
    BaseCameraController::Start();
}

void ZoomCameraController::Update() {
    if (IsInputLocked && _isInputSubscribed) {
        // A locked zoom stays where it is, while a focus, with input detached, goes on.
        _targetZoom = FieldOfView();
    }
    const float zoom = FieldOfView();
    if (std::abs(zoom - _targetZoom) <= ArrivedDifference) {
        return;
    }
    const float next =
        DTween::Step(zoom, _targetZoom, _zoomVelocity, Omega(_zoomSmoothness), DeltaTime());
    if (!_zoomPoint || !_positionController) {
        SetFieldOfView(next);
        return;
    }
    // The ground point has to be read before the zoom changes, as afterwards the same screen point
    // sees another place.
    const engine::math::Vector3 under = _positionController->GroundPointUnder(*_zoomPoint);
    SetFieldOfView(next);
    _positionController->KeepGroundPointAt(under, *_zoomPoint);
}

// At zoom 12 and speed 10, a delta of 0.5 targets 7, while 1.5 would give -3 and is held at a
// lower limit of 2.
void ZoomCameraController::OnPanZoom(float delta) {
    // From the camera's current value, so a pinch answers at once even mid-glide.
    _targetZoom =
        std::clamp(FieldOfView() - _zoomSpeed * delta, _zoomOutMinMax.x, _zoomOutMinMax.y);
}

bool ZoomCameraController::Arrived() const {
    return std::abs(FieldOfView() - _targetZoom) <= ArrivedDifference;
}

}  // namespace framework::camera
