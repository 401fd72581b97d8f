/*
 * Looks up the two camera controllers in a scene and writes their current values as one JSON
 * object.
 */
#include "framework/camera/CameraStateReport.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "framework/camera/PositionCameraController.h"
#include "framework/camera/ZoomCameraController.h"

namespace framework::camera {

nlohmann::ordered_json CameraStateReport::Collect(const engine::core::Scene& scene) {
    const auto* position = engine::core::FindComponentInScene<PositionCameraController>(scene);
    const auto* zoom = engine::core::FindComponentInScene<ZoomCameraController>(scene);
    // Both controllers are needed: with just one of them the whole section becomes JSON null
    // rather than half filled.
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
