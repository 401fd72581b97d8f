#include "framework/camera/MainCamera.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"

namespace framework::camera {

engine::render::Camera* FindMainCamera(const engine::core::Scene& scene) {
    for (engine::render::Camera* camera :
         engine::core::FindComponentsInScene<engine::render::Camera>(scene)) {
        if (camera->IsActiveAndEnabled() && camera->GetGameObject().CompareTag(MainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

}  // namespace framework::camera
