/*
 * Looks up a tutorial view by its C++ type and switches it on or off as one step of a script.
 * Inject has to run before Execute, which calls straight into the service.
 */
#pragma once

#include <memory>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/api/tutorial/BaseTutorialView.h"
#include "framework/api/tutorial/ITutorialComponentsService.h"
#include "framework/tutorial/TutorialAction.h"
#include "ioc/Injector.h"

namespace framework::tutorial {

// Shows the tutorial component of class TView (TutorialPointerView, ...), or hides it with
// show false; fails when the components service has none.
template <class TView>
class ShowTutorialComponentAction final : public TutorialAction {
public:
    explicit ShowTutorialComponentAction(bool show = true) : _show(show) {}

    std::shared_ptr<api::tutorial::ITutorialComponentsService> TutorialComponentsService;

    void Inject(ioc::Injector& in) { in(TutorialComponentsService); }

    bool Execute() override {
        engine::core::Ref<api::tutorial::BaseTutorialView> component;
        // The lookup key is the type id of TView itself. A found entry whose ref is empty counts
        // as a failure too, so the calls below have a view to act on.
        if (!TutorialComponentsService->TryGetComponent(std::type_index(typeid(TView)),
                                                        component) ||
            !component) {
            return false;
        }
        if (_show) {
            component->Show();
        } else {
            component->Hide();
        }
        return true;
    }

private:
    bool _show;
};

}  // namespace framework::tutorial
