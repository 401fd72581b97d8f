/*
 * Connects one list item to the facility it shows. Refresh draws the item from the balance model
 * and runs at registration, when the view is given another facility and when any facility is
 * upgraded. A tap goes the other way, turning the view's current facility into a focus signal and
 * then a popup update. OnRemove undoes the subscriptions made in OnRegister.
 */
#include "game/windows/FacilityUIItemMediator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/facilities/FacilityPresentation.h"

namespace game::windows {

void FacilityUIItemMediator::OnRegister() {
    if (engine::ui::Button* button = View->GetButton()) {
        _click = button->OnClick().Add([this] { OnItemClicked(); });
    } else {
        engine::core::Log::Warning("FacilityUIItemView on '" + View->GetGameObject().GetName() +
                                   "' has no button");
    }
    OnUpgradeFacilitySignal->AddListener(this, &FacilityUIItemMediator::Refresh);
    View->OnSetNewFacilityClass().Add(this, &FacilityUIItemMediator::Refresh);
    View->OnDisableAction().Add(this, &FacilityUIItemMediator::RemoveButtonListeners);
    // Items get their facility as they are made, before their mediator registers.
    Refresh(View->facilityClass());
}

void FacilityUIItemMediator::OnRemove() {
    RemoveButtonListeners();
    OnUpgradeFacilitySignal->RemoveListener(this, &FacilityUIItemMediator::Refresh);
    View->OnSetNewFacilityClass().Remove(this, &FacilityUIItemMediator::Refresh);
    View->OnDisableAction().Remove(this, &FacilityUIItemMediator::RemoveButtonListeners);
}

// The facility is read from the view at the moment of the tap, so one button listener serves
// whichever facility the item holds by then.
void FacilityUIItemMediator::OnItemClicked() {
    const facilities::FacilityClass* facilityClass = View->facilityClass();
    if (facilityClass == nullptr) {
        return;
    }
    FocusAtFacilitySignal->Dispatch(facilityClass);
    // The focus reaches only facility views that have started, and a view whose object starts
    // inactive (a seat inside a parked or unbought bus) has not: the popup is told directly.
    UpdateFacilityUpgradePopupSignal->Dispatch(facilityClass);
}

// Runs both when the view is disabled and from OnRemove, so the id is cleared once its listener is
// gone.
void FacilityUIItemMediator::RemoveButtonListeners() {
    engine::ui::Button* button = View->GetButton();
    if (button != nullptr) {
        button->OnClick().Remove(_click);
    }
    _click = engine::core::ListenerId::None;
}

void FacilityUIItemMediator::Refresh(const facilities::FacilityClass* facilityClass) {
    // The upgrade signal is heard by every item, whichever facility it concerns; only the item
    // showing that facility goes on.
    if (facilityClass == nullptr || facilityClass != View->facilityClass()) {
        return;
    }
    const std::shared_ptr<facilities::FacilityModel>& model =
        BalanceModel->GetModel(*facilityClass);
    // The plus sign marks a facility that is not bought. Each picture part is optional and is
    // skipped when unset.
    if (View->plusSign) {
        View->plusSign->SetActive(!model->IsBought());
    }
    if (View->levelText) {
        View->levelText->SetText(std::to_string(model->currentLevel()));
    }
    if (View->upgradableImage) {
        facilities::FacilityPresentation::ApplyMainImage(*View->upgradableImage,
                                                         *model->facilityScriptable());
    }
}

}  // namespace game::windows
