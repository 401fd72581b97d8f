/*
 * Keeps the UI system's record of canvases in step with which are enabled, doing nothing when the
 * runtime has no UiSystem.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Canvas::OnEnable() {
    if (auto* system = GetRuntime().GetSystem<UiSystem>()) {
        system->Register(*this);
    }
}

void Canvas::OnDisable() {
    if (auto* system = GetRuntime().GetSystem<UiSystem>()) {
        system->Unregister(*this);
    }
}

}  // namespace engine::ui
