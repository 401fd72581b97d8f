#pragma once

#include <memory>

#include "framework/api/tutorial/ITutorialComponentsService.h"
#include "framework/tutorial/TutorialAction.h"
#include "ioc/Injector.h"

namespace framework::tutorial {

// Hides every tutorial component, as a step that ends the tutorial's display does; it always
// succeeds.
class HideAllTutorialComponentsAction final : public TutorialAction {
public:
    std::shared_ptr<api::tutorial::ITutorialComponentsService> TutorialComponentsService;

    void Inject(ioc::Injector& in) { in(TutorialComponentsService); }

    bool Execute() override {
        TutorialComponentsService->HideAllComponents();
        return true;
    }
};

}  // namespace framework::tutorial
