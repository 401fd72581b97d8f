/*
 * Each method logs a warning typed to this class and ignores its input, so callers run on without
 * tutorial components.
 */
#include "framework/api/tutorial/NullTutorialComponentsService.h"

#include "framework/api/NullDebug.h"

namespace framework::api::tutorial {

void NullTutorialComponentsService::SetParentTransform(
    engine::core::Ref<engine::core::Transform> /*parent*/) {
    api::NullDebug::LogWarning<NullTutorialComponentsService>();
}

bool NullTutorialComponentsService::TryGetComponent(
    std::type_index /*type*/, engine::core::Ref<BaseTutorialView>& component) {
    api::NullDebug::LogWarning<NullTutorialComponentsService>();
    // Empties the reference the caller passed in, so a component left from an earlier lookup can't
    // pass for the result of this one.
    component.Reset();
    return false;
}

void NullTutorialComponentsService::HideAllComponents() {
    api::NullDebug::LogWarning<NullTutorialComponentsService>();
}

}  // namespace framework::api::tutorial
