/*
 * Every method takes the same path: warn, drop the arguments and, where an answer is due, give an
 * empty one. A component passed to AddComponent is therefore not found by a later lookup.
 */
#include "framework/api/tutorial/NullTutorialUtilitiesService.h"

#include "framework/api/NullDebug.h"

namespace framework::api::tutorial {

namespace {

void Warn() {
    api::NullDebug::LogWarning<NullTutorialUtilitiesService>();
}

}  // namespace

void NullTutorialUtilitiesService::AddComponent(
    engine::core::Ref<BaseTutorialUtilityView> /*component*/) {
    Warn();
}

void NullTutorialUtilitiesService::RemoveComponent(std::type_index /*type*/) {
    Warn();
}

bool NullTutorialUtilitiesService::TryGetComponent(
    std::type_index /*type*/, engine::core::Ref<BaseTutorialUtilityView>& component) {
    Warn();
    // Cleared as well as returning false, so the caller's reference can't keep an older view.
    component.Reset();
    return false;
}

engine::core::Ref<BaseTutorialUtilityView> NullTutorialUtilitiesService::GetComponent(
    std::type_index /*type*/) {
    Warn();
    return {};
}

}  // namespace framework::api::tutorial
