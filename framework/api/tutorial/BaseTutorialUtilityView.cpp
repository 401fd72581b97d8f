/*
 * Connects a tutorial object to its service at start and switches that object on or off.
 */
#include "framework/api/tutorial/BaseTutorialUtilityView.h"

#include "engine/core/GameObject.h"
#include "ioc/ContextView.h"

namespace framework::api::tutorial {

void BaseTutorialUtilityView::Start() {
    View::Start();
    // Injection must come before the registration below, because TutorialUtilitiesService starts
    // out null and a null service skips AddComponent.
    if (std::shared_ptr<ioc::Context> context = ioc::ContextView::ContextFor(GetGameObject())) {
        context->GetInjectionBinder().InjectInto(*this);
    }
    _current = &GetGameObject();
    if (TutorialUtilitiesService) {
        TutorialUtilitiesService->AddComponent(this);
    }
}

void BaseTutorialUtilityView::Activate() {
    if (_current) {
        _current->SetActive(true);
    }
}

void BaseTutorialUtilityView::Deactivate() {
    if (_current) {
        _current->SetActive(false);
    }
}

}  // namespace framework::api::tutorial
