/*
 * Files scenery switchers under their facility definition in the shared environment model and, on
 * each upgrade signal, sets the visibility of the upgraded facility's pieces. Mediators arrive
 * through AddSwitcherMediator and leave through RemoveSwitcherMediator; in between the model holds
 * raw pointers to them. Inject has to run before Init and before any filing, because those use the
 * injected objects without a null check.
 */
#include "game/facilities/FacilityEnvService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/FacilityEnvModel.h"
#include "game/facilities/FacilityEnvRegistrationSignal.h"
#include "game/facilities/FacilityEnvSwitcherMediator.h"
#include "game/facilities/FacilityEnvSwitcherView.h"
#include "game/facilities/GameDataModel.h"
#include "game/facilities/OnUpgradeFacilitySignal.h"

namespace game::facilities {

namespace {

bool HasDefinition(const FacilityEnvSwitcherView& view) {
    if (view.facilityScriptable) {
        return true;
    }
    engine::core::Log::Warning("FacilityEnvSwitcherView on '" + view.GetGameObject().GetName() +
                               "' has no facilityScriptable and follows no facility");
    return false;
}

}  // namespace

void FacilityEnvService::Inject(ioc::Injector& in) {
    in(_facilityEnvModel);
    in(_balanceModel);
    in(_onUpgradeFacilitySignal);
    in(_facilityEnvRegistrationSignal);
}

// The signal holds this service as a raw pointer, so the listener must go before the object does.
// The check covers a service that was never injected.
FacilityEnvService::~FacilityEnvService() {
    if (_onUpgradeFacilitySignal) {
        _onUpgradeFacilitySignal->RemoveListener(this, &FacilityEnvService::SwitchFacilityEnv);
    }
}

void FacilityEnvService::Init() {
    _onUpgradeFacilitySignal->AddListener(this, &FacilityEnvService::SwitchFacilityEnv);
}

void FacilityEnvService::AddSwitcherView(FacilityEnvSwitcherView& view) {
    if (HasDefinition(view)) {
        _facilityEnvModel->RecordOf(view.facilityScriptable).switcherViews.emplace_back(&view);
    }
}

void FacilityEnvService::AddSwitcherMediator(FacilityEnvSwitcherMediator& mediator) {
    if (!HasDefinition(*mediator.View)) {
        return;
    }
    _facilityEnvModel->RecordOf(mediator.View->facilityScriptable)
        .switcherMediators.push_back(&mediator);
    // Dispatched after the filing, so listeners run when the mediator is already in its record.
    if (_facilityEnvRegistrationSignal) {
        _facilityEnvRegistrationSignal->Dispatch(&mediator);
    }
}

void FacilityEnvService::RemoveSwitcherMediator(FacilityEnvSwitcherMediator& mediator) {
    _facilityEnvModel->RemoveSwitcherMediator(mediator);
}

std::vector<FacilityEnvSwitcherMediator*> FacilityEnvService::GetEnvMediators(
    const FacilityClass& facility) const {
    return _facilityEnvModel->GetEnvMediators(facility);
}

void FacilityEnvService::SwitchFacilityEnv(const FacilityClass* facility) {
    if (facility == nullptr) {
        return;
    }
    // A local copy: the loop stays valid even if switching a piece changes the model's own list.
    const std::vector<FacilityEnvSwitcherMediator*> mediators =
        _facilityEnvModel->GetEnvMediators(*facility);
    if (mediators.empty()) {
        return;
    }
    const auto model = _balanceModel->FindModel(*facility);
    if (model == nullptr) {
        return;
    }
    const int level = model->currentLevel();
    for (FacilityEnvSwitcherMediator* mediator : mediators) {
        if (mediator->IsVisibleAt(level)) {
            mediator->SetVisible(true);
        } else if (level >= mediator->View->disappearLevel) {
            mediator->SetVisible(false);
        }
    }
}

}  // namespace game::facilities
