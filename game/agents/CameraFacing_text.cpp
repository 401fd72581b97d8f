/*
 * Looks up the main camera once, in Start, and turns the object along its view direction in
 * LateUpdate; with no camera found, the object keeps its own rotation.
 */
#include "game/agents/CameraFacing_text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "framework/camera/MainCamera.h"

namespace game::agents {

void CameraFacing_text::Start() {
    ioc::View::Start();
    if (engine::render::Camera* camera =
            framework::camera::FindMainCamera(GetRuntime().GetActiveScene())) {
        m_Camera = &camera->GetTransform();
    }
}

void CameraFacing_text::LateUpdate() {
    if (!m_Camera) {
        return;
    }
    engine::core::Transform& transform = GetTransform();
    // The target lies along the camera's forward, not at the camera: from (2, 0, 5) with forward
    // (0, 0, 1) it is (2, 0, 6).
    transform.LookAt(transform.GetPosition() + m_Camera->Forward(), m_Camera->Up());
}

}  // namespace game::agents
