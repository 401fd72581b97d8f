#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraInput.h"

namespace framework::camera {

// Turns taps on the camera view into clicks on the first clickable scene object along the
// tap's ray; sits beside the CameraInput it listens to.
class ClickSender : public engine::core::Behaviour {
public:
    void OnClick(const engine::math::Vector3& screenPosition);

protected:
    void Start() override;
    // The click handler points at this component, so it cannot outlive it.
    void OnDestroy() override;

private:
    engine::core::Ref<CameraInput> input;
    engine::core::Ref<engine::render::Camera> cam;
    // Kept between clicks so that a click allocates nothing.
    std::vector<engine::physics::RaycastHit> _hits;
    engine::core::ListenerId _clickListener = engine::core::ListenerId::None;
};

}  // namespace framework::camera
