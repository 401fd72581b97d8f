/*
 * Finds where a script could tap an object, passing the position through visibility, screen bounds
 * and UI cover in turn, and giving nothing at the first that fails.
 */
#include "framework/camera/ScreenPoint.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace framework::camera {

std::optional<engine::math::Vector2> ScreenPoint(engine::core::Runtime& runtime,
                                                 const engine::render::Camera* camera,
                                                 const engine::core::GameObject& object) {
    if (camera == nullptr || !object.ActiveInHierarchy()) {
        return std::nullopt;
    }
    const engine::math::Vector3 point =
        camera->WorldToScreenPoint(object.GetTransform().GetPosition());
    // A z above 0 means in front of the camera; the screen's edges count as inside.
    const bool onScreen = point.z > 0.0f && point.x >= 0.0f && point.y >= 0.0f &&
                          point.x <= static_cast<float>(camera->PixelWidth()) &&
                          point.y <= static_cast<float>(camera->PixelHeight());
    if (!onScreen) {
        return std::nullopt;
    }
    const auto* events = runtime.GetSystem<engine::ui::EventSystem>();
    const auto* ui = runtime.GetSystem<engine::ui::UiSystem>();
    // The UI's y goes up, so y 200 on a 1080 high screen is tested at 880. Without both systems
    // nothing can cover the point.
    if (events != nullptr && ui != nullptr &&
        events->Raycast({point.x, ui->GetScreenSize().y - point.y}) != nullptr) {
        return std::nullopt;
    }
    return engine::math::Vector2(point.x, point.y);
}

}  // namespace framework::camera
