#include "framework/api/tutorial/NullTutorialComponentsService.h"

#include "framework/utilities/NullDebug.h"

namespace framework::api::tutorial {

void NullTutorialComponentsService::SetParentTransform(
    engine::core::Ref<engine::core::Transform> /*parent*/) {
    utilities::NullDebug::LogWarning<NullTutorialComponentsService>();
}

bool NullTutorialComponentsService::TryGetComponent(
    std::type_index /*type*/, engine::core::Ref<BaseTutorialView>& component) {
    utilities::NullDebug::LogWarning<NullTutorialComponentsService>();
    component.Reset();
    return false;
}

void NullTutorialComponentsService::HideAllComponents() {
    utilities::NullDebug::LogWarning<NullTutorialComponentsService>();
}

}  // namespace framework::api::tutorial
