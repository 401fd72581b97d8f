#pragma once

#include <functional>
#include <optional>

#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/serial/FieldRange.h"
#include "framework/camera/BaseCameraController.h"
#include "framework/camera/PositionCameraController.h"

namespace framework::camera {

// Zooms the main camera (field of view, or orthographic size) from the player's pinches and
// wheel turns within limits, and to any value code asks for. Every change glides on a spring.
// The player's zoom keeps the ground point it zooms at (between the fingers, under the cursor)
// in place, with the position controller on the same object.
class ZoomCameraController : public BaseCameraController {
public:
    // The player's zoom is frozen.
    bool IsInputLocked = false;

    // The zoom value: the orthographic size of an orthographic camera, else the vertical field
    // of view.
    float FieldOfView() const;
    engine::math::Vector2 ZoomOutMinMax() const { return _zoomOutMinMax; }
    // Stores the player's limits and brings the target inside them at once.
    void ZoomOutMinMax(const engine::math::Vector2& limits);

    // Zooms to the value, not limited, with the player's pinch detached; a focus still running
    // is replaced and its callback never runs.
    void Focus(float fieldOfView, std::function<void()> onFocusCompleted = {});

    void SubscribeInput() override;
    void UnsubscribeInput() override;
    void ResetCamera() override;

    template <class V>
    void VisitFields(V& v) {
        BaseCameraController::VisitFields(v);
        v("IsInputLocked", IsInputLocked);
        v("_zoomSpeed", _zoomSpeed, engine::serial::FieldRange::Above(0, 1000));
        v("_zoomOutMinMax", _zoomOutMinMax);
        v("_zoomSmoothness", _zoomSmoothness);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void OnPanZoom(float delta);
    void SetFieldOfView(float value);
    bool Arrived() const override;

    float _zoomSpeed = 10.0f;
    // The screen point of the player's last zoom; none once code zooms.
    std::optional<engine::math::Vector3> _zoomPoint;
    engine::core::Ref<PositionCameraController> _positionController;
    engine::math::Vector2 _zoomOutMinMax{2.0f, 20.0f};
    float _zoomSmoothness = 11.0f;
    float _targetZoom = 0.0f;
    float _zoomVelocity = 0.0f;
    bool _isInputSubscribed = false;

    engine::core::ListenerId _panZoomListener = engine::core::ListenerId::None;
    engine::core::ListenerId _panZoomPointListener = engine::core::ListenerId::None;
};

}  // namespace framework::camera
