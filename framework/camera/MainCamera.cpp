#include "framework/camera/MainCamera.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace framework::camera {

engine::render::Camera* FindMainCamera(const engine::core::Scene& scene) {
    for (engine::core::GameObject* root : scene.GetRootGameObjects()) {
        for (engine::render::Camera* camera :
             root->GetComponentsInChildren<engine::render::Camera>()) {
            if (camera->IsActiveAndEnabled() && camera->GetGameObject().CompareTag(MainCameraTag)) {
                return camera;
            }
        }
    }
    return nullptr;
}

}  // namespace framework::camera
