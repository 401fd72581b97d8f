#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Math.h"
#include "framework/api/camera/ICameraManager.h"
#include "framework/camera/PositionCameraController.h"
#include "framework/camera/ZoomCameraController.h"
#include "ioc/Injector.h"

namespace framework::camera {

// The camera manager of the whole run: it finds the camera controllers of each scene as it
// loads and drives them together, remembering where a focus or a tracking started so that the
// camera can fly back.
class CameraManagerImpl final : public api::camera::ICameraManager {
public:
    CameraManagerImpl() = default;
    ~CameraManagerImpl() override;
    CameraManagerImpl(const CameraManagerImpl&) = delete;
    CameraManagerImpl& operator=(const CameraManagerImpl&) = delete;

    void Inject(ioc::Injector& in) { in(_sceneManager); }
    void PostConstruct();

    engine::core::Ref<engine::render::Camera> Camera() const override { return _camera; }
    bool IsCameraLocked() const override { return _isCameraLocked; }
    void Focus(const engine::math::Vector3& position, float fieldOfView, bool lockInput,
               std::function<void()> onFocusCompleted) override;
    void UnfocusAndRestore(std::function<void()> onRestoreCompleted) override;
    void SetCameraLockState(bool isLocked) override;
    void TrackPosition(engine::core::Ref<engine::core::GameObject> target,
                       float fieldOfView) override;
    void StopTrackPosition() override;
    void StopTrackPositionAndRestore(std::function<void()> onPositionRestored) override;

    // The player's zoom limits.
    engine::math::Vector2 ZoomOutMinMax() const;
    void ZoomOutMinMax(const engine::math::Vector2& limits);

private:
    void OnSceneLoaded(engine::core::Scene& scene);
    // Both controllers are there; logs the authoring fault when not.
    bool HasControllers(const char* operation) const;
    void RememberSource();

    std::shared_ptr<engine::core::SceneManager> _sceneManager;
    engine::core::ListenerId _sceneLoadedListener = engine::core::ListenerId::None;
    engine::core::Ref<PositionCameraController> _positionCameraController;
    engine::core::Ref<ZoomCameraController> _zoomCameraController;
    engine::core::Ref<engine::render::Camera> _camera;
    engine::math::Vector3 _srcPosition{0.0f};
    float _srcFieldOfView = 0.0f;
    bool _isCameraLocked = false;
};

}  // namespace framework::camera
