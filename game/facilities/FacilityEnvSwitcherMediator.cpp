/*
 * Ties the active state of one scenery object to its facility's level. Registration files the
 * mediator with the service, hands the view a CheckLevel callback and applies the rule once; later
 * upgrades come from the service through IsVisibleAt and SetVisible.
 */
#include "game/facilities/FacilityEnvSwitcherMediator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/FacilityEnvService.h"
#include "game/facilities/GameDataModel.h"

namespace game::facilities {

void FacilityEnvSwitcherMediator::Inject(ioc::Injector& in) {
    in(_balanceModel);
    in(_facilityEnvService);
}

void FacilityEnvSwitcherMediator::OnRegister() {
    _facilityEnvService->AddSwitcherMediator(*this);
    View->CheckLevel = [this] { CheckLevel(); };
    CheckLevel();
}

void FacilityEnvSwitcherMediator::OnRemove() {
    // The callback captures this mediator as a raw pointer, so it must not outlive the
    // registration.
    View->CheckLevel = nullptr;
    _facilityEnvService->RemoveSwitcherMediator(*this);
}

void FacilityEnvSwitcherMediator::CheckLevel() {
    if (!View->facilityScriptable) {
        return;
    }
    const auto model = _balanceModel->FindModel(View->facilityScriptable->facilityClass);
    if (model == nullptr) {
        engine::core::Log::Warning("FacilityEnvSwitcherView on '" +
                                   View->GetGameObject().GetName() + "' follows the facility '" +
                                   View->facilityScriptable->FacilityName +
                                   "', which the game does not know");
        return;
    }
    SetVisible(IsVisibleAt(model->currentLevel()));
}

bool FacilityEnvSwitcherMediator::IsVisibleAt(int level) const {
    // The upper bound is exclusive. With the default limits, level 0 is hidden and level 1 onwards
    // is shown.
    return View->appearLevel <= level && level < View->disappearLevel;
}

void FacilityEnvSwitcherMediator::SetVisible(bool visible) {
    View->GetGameObject().SetActive(visible);
}

}  // namespace game::facilities
