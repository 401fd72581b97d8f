#include "framework/camera/MainCamera.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneQueries.h"
#include "engine/render/RenderSystem.h"

namespace framework::camera {

namespace {

bool IsMainCamera(const engine::render::Camera& camera) {
    return camera.IsActiveAndEnabled() && camera.GetGameObject().CompareTag(MainCameraTag);
}

}  // namespace

engine::render::Camera* FindMainCamera(const engine::core::Scene& scene) {
    // The render system holds the enabled cameras, so views that look for the camera as they
    // start cost the cameras rather than the whole scene. Only a single candidate is taken from
    // there: among several, the first in the scene's order is the one.
    if (const auto* system = scene.GetRuntime().GetSystem<engine::render::RenderSystem>()) {
        engine::render::Camera* candidate = nullptr;
        int candidates = 0;
        for (engine::render::Camera* camera : system->Cameras()) {
            if (&camera->GetGameObject().GetScene() == &scene && IsMainCamera(*camera)) {
                candidate = camera;
                ++candidates;
            }
        }
        if (candidates == 1) {
            return candidate;
        }
    }
    for (engine::render::Camera* camera :
         engine::core::FindComponentsInScene<engine::render::Camera>(scene)) {
        if (IsMainCamera(*camera)) {
            return camera;
        }
    }
    return nullptr;
}

}  // namespace framework::camera
