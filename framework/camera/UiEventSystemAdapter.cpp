/*
 * Answers the camera's pointer test by flipping the screen point into UI space and asking the
 * event system for a target there.
 */
#include "framework/camera/UiEventSystemAdapter.h"

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace framework::camera {

bool UiEventSystemAdapter::IsPointerOverUi(const engine::math::Vector2& screenPosition) const {
    engine::core::Runtime& runtime = GetRuntime();
    auto* events = runtime.GetSystem<engine::ui::EventSystem>();
    const auto* ui = runtime.GetSystem<engine::ui::UiSystem>();
    // Without both systems no point counts as over the UI, so gestures go to the camera.
    if (events == nullptr || ui == nullptr) {
        return false;
    }
    // UI space has y going up.
    const engine::math::Vector2 point{screenPosition.x, ui->GetScreenSize().y - screenPosition.y};
    return events->RaycastTarget(point) != nullptr;
}

}  // namespace framework::camera
