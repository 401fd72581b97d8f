/*
 * Connects the scene's switcher views to the facility environment service. Registration files each
 * view, activates its object and runs its level check, and calls the service's Init only after the
 * last one. From then on the signal drives SetStatusUnbought, which asks the service for the
 * facility's mediators and sets their visibility.
 */
#include "game/facilities/FacilityEnvManagerMediator.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/facilities/FacilityEnvService.h"
#include "game/facilities/FacilityEnvSwitcherMediator.h"
#include "game/facilities/FacilityEnvSwitcherView.h"
#include "game/facilities/SetStatusUnboughtFacilitySignal.h"

namespace game::facilities {

void FacilityEnvManagerMediator::Inject(ioc::Injector& in) {
    in(_facilityEnvService);
    in(_setStatusUnboughtFacilitySignal);
}

void FacilityEnvManagerMediator::OnRegister() {
    _setStatusUnboughtFacilitySignal->AddListener(this,
                                                  &FacilityEnvManagerMediator::SetStatusUnbought);
    const std::vector<FacilityEnvSwitcherView*> views =
        View->GetGameObject().GetComponentsInChildren<FacilityEnvSwitcherView>(true);
    engine::core::Log::Info(std::to_string(views.size()));
    for (FacilityEnvSwitcherView* view : views) {
        _facilityEnvService->AddSwitcherView(*view);
        // An inactive switcher gets its mediator once active; that mediator checks its level.
        view->GetGameObject().SetActive(true);
        // CheckLevel can be unset, so it is tested, and only after the activation above has had
        // its chance to set it.
        if (view->CheckLevel) {
            view->CheckLevel();
        }
    }
    _facilityEnvService->Init();
}

void FacilityEnvManagerMediator::OnRemove() {
    _setStatusUnboughtFacilitySignal->RemoveListener(
        this, &FacilityEnvManagerMediator::SetStatusUnbought);
}

void FacilityEnvManagerMediator::SetStatusUnbought(const FacilityClass* facility, bool status) {
    if (facility == nullptr) {
        return;
    }
    for (FacilityEnvSwitcherMediator* mediator : _facilityEnvService->GetEnvMediators(*facility)) {
        if (mediator->View->appearLevel <= 1 && mediator->View->inPreview) {
            // The inequality flips status for hideOnTap pieces: with status true, false != true
            // shows a plain piece and true != true hides a hideOnTap one.
            mediator->SetVisible(mediator->View->hideOnTap != status);
        }
    }
}

}  // namespace game::facilities
