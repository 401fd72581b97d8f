#pragma once

#include <functional>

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

    // Whether the camera has reached the target its controller set.
    virtual bool Arrived() const = 0;
    // Glides to the target just set, replacing a glide under way: input is held off until the
    // camera arrives, then given back, and onFocusCompleted runs.
    void Glide(std::function<void()> onFocusCompleted);

    engine::core::Ref<framework::camera::CameraInput> CameraInput;
    engine::core::Ref<engine::render::Camera> MainCamera;

private:
    engine::core::Routine GlideRoutine(std::function<void()> onFocusCompleted);

    engine::core::RoutineHandle _focusRoutine;
};

}  // namespace framework::camera
