/*
 * Moves the current scene's camera to a point or makes it follow an object, then brings it back.
 * Each scene load looks up a position and a zoom controller, and the operations drive the two
 * together. The view held before a focus or a tracking starts is remembered in one pair of fields,
 * which the restoring calls read. PostConstruct must run once the scene manager is set, or no
 * controllers are found.
 */
#include "framework/camera/CameraManagerImpl.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQueries.h"
#include "framework/camera/MainCamera.h"

namespace framework::camera {

CameraManagerImpl::~CameraManagerImpl() {
    // The listener captures this, so it has to be removed before the object is gone.
    if (_sceneManager) {
        _sceneManager->RemoveSceneLoadedListener(_sceneLoadedListener);
    }
}

void CameraManagerImpl::PostConstruct() {
    if (!_sceneManager) {
        engine::core::Log::Warning(
            "CameraManagerImpl has no scene manager: no scene's camera "
            "will be found");
        return;
    }
    _sceneLoadedListener = _sceneManager->AddSceneLoadedListener(
        [this](engine::core::Scene& scene) { OnSceneLoaded(scene); });
}

void CameraManagerImpl::OnSceneLoaded(engine::core::Scene& scene) {
    // All three references are replaced on each load, so none is left pointing into the previous
    // scene.
    _positionCameraController = engine::core::FindComponentInScene<PositionCameraController>(scene);
    _zoomCameraController = engine::core::FindComponentInScene<ZoomCameraController>(scene);
    _camera = FindMainCamera(scene);
}

// Both controllers are required, since the callers use them without further checks. On false the
// caller returns early, and its completion callback isn't run.
bool CameraManagerImpl::HasControllers(const char* operation) const {
    if (_positionCameraController && _zoomCameraController) {
        return true;
    }
    engine::core::Log::Error(std::string("CameraManagerImpl.") + operation +
                             ": the scene has no PositionCameraController and "
                             "ZoomCameraController");
    return false;
}

// Holds a single view, not a stack: a second Focus overwrites what the first one stored. With a
// field of view of 60, focusing at 30 stores 60, and UnfocusAndRestore zooms back to 60.
void CameraManagerImpl::RememberSource() {
    _srcPosition = _positionCameraController->CameraPosition();
    _srcFieldOfView = _zoomCameraController->FieldOfView();
}

void CameraManagerImpl::Focus(const engine::math::Vector3& position, float fieldOfView,
                              bool lockInput, std::function<void()> onFocusCompleted) {
    if (!HasControllers("Focus")) {
        return;
    }
    // Copied first: the caller may pass the remembered source, which is about to change.
    const engine::math::Vector3 destination = position;
    RememberSource();
    // Only the position controller gets the callback, so it runs once and doesn't wait for the
    // zoom.
    _positionCameraController->Focus(destination, std::move(onFocusCompleted));
    _zoomCameraController->Focus(fieldOfView);
    SetCameraLockState(lockInput);
}

void CameraManagerImpl::SetCameraLockState(bool isLocked) {
    // Recorded even when a controller is absent; the checks below let this be called without a
    // complete scene.
    _isCameraLocked = isLocked;
    if (_positionCameraController) {
        _positionCameraController->IsInputLocked = isLocked;
    }
    if (_zoomCameraController) {
        _zoomCameraController->IsInputLocked = isLocked;
    }
}

void CameraManagerImpl::UnfocusAndRestore(std::function<void()> onRestoreCompleted) {
    if (!HasControllers("UnfocusAndRestore")) {
        return;
    }
    // The source isn't remembered again here, so calling this twice aims at the same view both
    // times.
    _positionCameraController->Focus(_srcPosition, std::move(onRestoreCompleted));
    _zoomCameraController->Focus(_srcFieldOfView);
    // Unlocks right after the moves are started, not when the callback runs.
    SetCameraLockState(false);
}

void CameraManagerImpl::TrackPosition(engine::core::Ref<engine::core::GameObject> target,
                                      float fieldOfView) {
    if (!HasControllers("TrackPosition")) {
        return;
    }
    RememberSource();
    _positionCameraController->TrackPosition(std::move(target));
    _zoomCameraController->Focus(fieldOfView);
    // The player's input stays locked until StopTrackPosition or another call lifts it.
    SetCameraLockState(true);
}

void CameraManagerImpl::StopTrackPosition() {
    if (!HasControllers("StopTrackPosition")) {
        return;
    }
    // A null target ends the following; the camera isn't sent back, and the remembered view
    // remains for a later restore.
    _positionCameraController->TrackPosition(nullptr);
    SetCameraLockState(false);
}

void CameraManagerImpl::StopTrackPositionAndRestore(std::function<void()> onPositionRestored) {
    if (!HasControllers("StopTrackPositionAndRestore")) {
        return;
    }
    // Tracking ends before the new focus, so the controller isn't asked to follow and to return at
    // once.
    StopTrackPosition();
    const engine::math::Vector3 position = _srcPosition;
    const float fieldOfView = _srcFieldOfView;
    // Focus remembers the view being left, so afterwards the stored source is the tracked view and
    // no longer the one restored here.
    Focus(position, fieldOfView, false, std::move(onPositionRestored));
}

engine::math::Vector2 CameraManagerImpl::ZoomOutMinMax() const {
    // Without a zoom controller both limits read 0, and the setter below does nothing.
    return _zoomCameraController ? _zoomCameraController->ZoomOutMinMax()
                                 : engine::math::Vector2(0.0f);
}

void CameraManagerImpl::ZoomOutMinMax(const engine::math::Vector2& limits) {
    if (_zoomCameraController) {
        _zoomCameraController->ZoomOutMinMax(limits);
    }
}

}  // namespace framework::camera
