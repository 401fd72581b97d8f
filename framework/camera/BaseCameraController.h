#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraInput.h"

namespace framework::camera {

// Base of the scene components that move the camera from the player's gestures: they attach to
// the gesture events before their first frame and detach when destroyed.
class BaseCameraController : public engine::core::Behaviour {
public:
    virtual void SubscribeInput() = 0;
    virtual void UnsubscribeInput() = 0;
    virtual void ResetCamera() = 0;

    template <class V>
    void VisitFields(V& v) {
        v("CameraInput", CameraInput);
        v("MainCamera", MainCamera);
    }

protected:
    void Start() override;
    void OnDestroy() override;

    // The frame's step of a spring whose feel is kept in real time, whatever the time scale.
    float DeltaTime() const;
    float Omega(float smoothness) const;

    engine::core::Ref<framework::camera::CameraInput> CameraInput;
    engine::core::Ref<engine::render::Camera> MainCamera;
};

}  // namespace framework::camera
