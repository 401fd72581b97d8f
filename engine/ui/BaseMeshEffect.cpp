/*
 * Keeps the effect's registration in step with its enabled state, and does nothing when the
 * runtime has no UiSystem.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void BaseMeshEffect::OnEnable() {
    if (auto* system = GetRuntime().GetSystem<UiSystem>()) {
        system->Register(*this);
    }
}

void BaseMeshEffect::OnDisable() {
    if (auto* system = GetRuntime().GetSystem<UiSystem>()) {
        system->Unregister(*this);
    }
}

}  // namespace engine::ui
