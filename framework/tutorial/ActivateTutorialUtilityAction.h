#pragma once

#include <memory>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/api/tutorial/BaseTutorialUtilityView.h"
#include "framework/api/tutorial/ITutorialUtilitiesService.h"
#include "framework/tutorial/TutorialAction.h"
#include "ioc/Injector.h"

namespace framework::tutorial {

// Activates the scene object that the utility view of class TView registered, or deactivates
// it with activate false; fails when no such view has registered.
template <class TView>
class ActivateTutorialUtilityAction final : public TutorialAction {
public:
    explicit ActivateTutorialUtilityAction(bool activate = true) : _activate(activate) {}

    std::shared_ptr<api::tutorial::ITutorialUtilitiesService> TutorialUtilitiesService;

    void Inject(ioc::Injector& in) { in(TutorialUtilitiesService); }

    bool Execute() override {
        engine::core::Ref<api::tutorial::BaseTutorialUtilityView> view;
        if (!TutorialUtilitiesService->TryGetComponent(std::type_index(typeid(TView)), view) ||
            !view) {
            return false;
        }
        if (_activate) {
            view->Activate();
        } else {
            view->Deactivate();
        }
        return true;
    }

private:
    bool _activate;
};

}  // namespace framework::tutorial
