/*
 * Turns taps on a facility into a focus signal and reacts to that signal together with the other
 * facility mediators. A tap goes from the view to OnTapped, which only dispatches; Focus then
 * opens the popup, moves the camera and selects, or unselects when another facility is named. The
 * look of bought and unbought facilities is left to the state object, which OnRegister creates and
 * Focus and OnBuilt use without a null check.
 */
#include "game/facilities/FacilityMediator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneQueries.h"
#include "game/facilities/BoughtFacilityState.h"
#include "game/facilities/UnboughtFacilityState.h"

namespace game::facilities {

void FacilityMediator::OnRegister() {
    positionController =
        engine::core::FindComponentInScene<framework::camera::PositionCameraController>(
            View->GetGameObject().GetScene());
    clickable = true;
    View->clickable(true);
    View->OnClickAction().Add(this, &FacilityMediator::OnTapped);
    FocusAtFacilitySignal->AddListener(this, &FacilityMediator::Focus);
    FacilityBuildAnimationSignal->AddListener(this, &FacilityMediator::OnBuilt);
    if (View->facilityScriptable == nullptr) {
        engine::core::Log::Warning("FacilityView on '" + View->GetGameObject().GetName() +
                                   "' has no facility definition");
    } else {
        facilityModel = BalanceModel->FindModel(View->facilityScriptable->facilityClass);
        // A definition from outside the facility folder has no model.
        if (facilityModel == nullptr) {
            engine::core::Log::Warning("FacilityView on '" + View->GetGameObject().GetName() +
                                       "': " + View->facilityScriptable->FacilityName +
                                       " is not one of the game's facilities");
        }
    }
    // A facility without a model counts as unbought, so a state exists in every case.
    if (facilityModel != nullptr && facilityModel->currentLevel() > 0) {
        state = std::make_unique<BoughtFacilityState>(*this);
    } else {
        state = std::make_unique<UnboughtFacilityState>(*this);
    }
    state->Unselect();
    // Registration happens as the view starts, which is before its first frame.
    if (View->openOnGameStarts) {
        // This has to stay last: the dispatch can come straight back to Focus, which needs the
        // listener, the model and the state.
        OnTapped();
    }
}

void FacilityMediator::OnRemove() {
    FocusAtFacilitySignal->RemoveListener(this, &FacilityMediator::Focus);
    FacilityBuildAnimationSignal->RemoveListener(this, &FacilityMediator::OnBuilt);
    clickable = false;
    View->clickable(false);
    View->OnClickAction().Remove(this, &FacilityMediator::OnTapped);
}

const FacilityClass* FacilityMediator::Facility() const {
    // The address of the class object inside the definition serves as identity, so Focus and
    // OnBuilt compare pointers, not values. An equal copy of the class would not match.
    return facilityModel != nullptr ? &facilityModel->facilityScriptable()->facilityClass : nullptr;
}

void FacilityMediator::OnTapped() {
    if (clickable && Facility() != nullptr && FocusAtFacilitySignal != nullptr) {
        FocusAtFacilitySignal->Dispatch(Facility());
    }
}

void FacilityMediator::Focus(const FacilityClass* facilityClass) {
    // Without the null test, a null signal would match a mediator that has no model, since
    // Facility() is null there too. As it stands, a null signal unselects every listening
    // facility.
    if (facilityClass == nullptr || facilityClass != Facility()) {
        state->Unselect();
        return;
    }
    // The popup first: the camera frames the facility where the popup leaves the screen free.
    if (OpenWindowSignal != nullptr && UpgradePopupRequestFactory != nullptr) {
        OpenWindowSignal->Dispatch(UpgradePopupRequestFactory->Create(facilityModel));
    }
    UpdateFacilityUpgradePopupSignal->Dispatch(facilityClass);
    if (positionController) {
        const engine::core::Transform& target =
            View->focusPoint ? *View->focusPoint : View->GetTransform();
        positionController->Focus(target.GetPosition(), nullptr);
    }
    state->Select();
}

void FacilityMediator::OnBuilt(const FacilityClass* facilityClass) {
    if (facilityClass != nullptr && facilityClass == Facility()) {
        state->Buy();
    }
}

}  // namespace game::facilities
