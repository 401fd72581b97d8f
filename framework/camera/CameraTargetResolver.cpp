/*
 * Turns an object's path or name into a pixel of the main camera's view. The scene's own lookup is
 * tried first, then a search of the hierarchy by bare name. The world position of the object found
 * is projected through the camera, and a missing camera, a missing or inactive object or an
 * off-screen point all give an empty result.
 */
#include "framework/camera/CameraTargetResolver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/camera/MainCamera.h"

namespace framework::camera {

namespace {

engine::core::GameObject* FindByName(engine::core::GameObject& object, std::string_view name) {
    if (object.GetName() == name) {
        return &object;
    }
    // Depth first: a match deep under an early child wins over a later sibling with the same name.
    for (engine::core::Transform* child : object.GetTransform().Children()) {
        if (auto* found = FindByName(child->GetGameObject(), name)) {
            return found;
        }
    }
    return nullptr;
}

engine::core::GameObject* FindObject(const engine::core::Scene& scene,
                                     std::string_view pathOrName) {
    if (auto* found = scene.Find(pathOrName)) {
        return found;
    }
    for (engine::core::GameObject* root : scene.GetRootGameObjects()) {
        if (auto* found = FindByName(*root, pathOrName)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<glm::vec2> CameraTargetResolver::ScreenPointOfObject(
    std::string_view objectPathOrName) {
    const engine::core::Scene& scene = _runtime.GetActiveScene();
    const engine::render::Camera* camera = FindMainCamera(scene);
    const engine::core::GameObject* object = FindObject(scene, objectPathOrName);
    if (camera == nullptr || object == nullptr || !object->ActiveInHierarchy()) {
        return std::nullopt;
    }
    const engine::math::Vector3 point =
        camera->WorldToScreenPoint(object->GetTransform().GetPosition());
    // The depth test comes with the pixel tests because a point behind the camera can still
    // project to coordinates inside the view.
    const bool onScreen = point.z > 0.0f && point.x >= 0.0f && point.y >= 0.0f &&
                          point.x <= static_cast<float>(camera->PixelWidth()) &&
                          point.y <= static_cast<float>(camera->PixelHeight());
    if (!onScreen) {
        return std::nullopt;
    }
    return glm::vec2(point.x, point.y);
}

}  // namespace framework::camera
