#include "framework/camera/CameraStateReport.h"

#include "engine/core/GameObject.h"
#include "framework/camera/PositionCameraController.h"
#include "framework/camera/ZoomCameraController.h"

namespace framework::camera {

namespace {

template <class T>
const T* FindInScene(const engine::core::Scene& scene) {
    for (engine::core::GameObject* root : scene.GetRootGameObjects()) {
        if (const T* found = root->GetComponentInChildren<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

nlohmann::ordered_json CameraStateReport::Collect(const engine::core::Scene& scene) {
    const auto* position = FindInScene<PositionCameraController>(scene);
    const auto* zoom = FindInScene<ZoomCameraController>(scene);
    if (position == nullptr || zoom == nullptr) {
        return nullptr;
    }
    const engine::math::Vector3 at = position->CameraPosition();
    nlohmann::ordered_json section;
    section["position"] = {at.x, at.y, at.z};
    section["zoom"] = zoom->FieldOfView();
    return section;
}

}  // namespace framework::camera
