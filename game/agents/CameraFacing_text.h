#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ioc/View.h"

namespace game::agents {

// Keeps its object turned to the main camera, so a label or bubble shows the camera the same
// face from any angle.
class CameraFacing_text final : public ioc::View {
protected:
    void Start() override;
    // After the camera has moved this frame.
    void LateUpdate() override;

private:
    engine::core::Ref<engine::core::Transform> m_Camera;
};

}  // namespace game::agents
