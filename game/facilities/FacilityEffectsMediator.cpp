/*
 * Turns purchases and income ticks into effects on the facility views. The signal handlers only
 * note facilities in two lists; the view's update plays both and empties them. The facility views
 * are collected once, at registration, and the active one is picked when an effect plays.
 */
#include "game/facilities/FacilityEffectsMediator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/render/Camera.h"

namespace game::facilities {

void FacilityEffectsMediator::OnRegister() {
    // Only the views found here are searched later, so a view created afterwards shows no effects.
    for (FacilityView* view :
         engine::core::FindComponentsInScene<FacilityView>(View->GetGameObject().GetScene(), true)) {
        _facilities.emplace_back(view);
    }
    // A tick shows at most one coin per facility, and each coin is gone long before the next.
    View->KeepCoins(static_cast<int>(_facilities.size()));
    OnUpgradeFacilitySignal->AddListener(this, &FacilityEffectsMediator::OnPurchase);
    IncomeTickSignal->AddListener(this, &FacilityEffectsMediator::OnIncomeTick);
    View->OnUpdate().Add(this, &FacilityEffectsMediator::Play);
}

void FacilityEffectsMediator::OnRemove() {
    // Listeners are taken off one for one, since the signals can outlive this mediator and would
    // still call it.
    OnUpgradeFacilitySignal->RemoveListener(this, &FacilityEffectsMediator::OnPurchase);
    IncomeTickSignal->RemoveListener(this, &FacilityEffectsMediator::OnIncomeTick);
    View->OnUpdate().Remove(this, &FacilityEffectsMediator::Play);
}

void FacilityEffectsMediator::OnPurchase(const FacilityClass* facility) {
    if (facility != nullptr) {
        // Repeats are kept: two purchases of one facility between frames play two punches and two
        // bursts.
        _bought.push_back(facility);
    }
}

void FacilityEffectsMediator::OnIncomeTick(
    const std::vector<std::shared_ptr<const FacilityScriptable>>& payers) {
    // A new tick replaces coins not yet played, so several ticks between two frames still give one
    // coin per facility.
    _paid.clear();
    for (const auto& definition : payers) {
        const auto model = definition ? BalanceModel->FindModel(definition->facilityClass) : nullptr;
        if (model != nullptr && model->IsBought() && model->currentIncome() > 0.0f &&
            std::find(_paid.begin(), _paid.end(), &model->facilityScriptable()->facilityClass) ==
                _paid.end()) {
            _paid.push_back(&model->facilityScriptable()->facilityClass);
        }
    }
}

FacilityView* FacilityEffectsMediator::ShownView(const FacilityClass& facility) const {
    for (const auto& view : _facilities) {
        if (view && view->facilityScriptable && view->GetGameObject().ActiveInHierarchy() &&
            BalanceModel->FindModel(view->facilityScriptable->facilityClass).get() ==
                BalanceModel->FindModel(facility).get()) {
            return view.Get();
        }
    }
    return nullptr;
}

void FacilityEffectsMediator::Play() {
    for (const FacilityClass* facility : _bought) {
        if (FacilityView* view = ShownView(*facility)) {
            // An authored punch target moves in place of the whole view, and the burst appears at
            // its position.
            engine::core::Transform& target =
                view->punchTarget ? *view->punchTarget : view->GetTransform();
            View->Punch(target);
            View->Burst(target.GetPosition());
        }
    }
    _bought.clear();
    // Without a camera no screen point can be worked out, so the coins are dropped; the purchase
    // effects above need none.
    const engine::render::Camera* camera = CameraManager ? CameraManager->Camera().Get() : nullptr;
    for (const FacilityClass* facility : _paid) {
        FacilityView* view = camera != nullptr ? ShownView(*facility) : nullptr;
        if (view == nullptr) {
            continue;
        }
        const engine::math::Vector3 point =
            camera->WorldToScreenPoint(view->GetTransform().GetPosition());
        // The z test drops points that are not in front of the camera, since their x and y could
        // still fall within the screen.
        if (point.z > 0.0f && point.x >= 0.0f && point.y >= 0.0f &&
            point.x <= static_cast<float>(camera->PixelWidth()) &&
            point.y <= static_cast<float>(camera->PixelHeight())) {
            View->PopCoin({point.x, point.y});
        }
    }
    // Skipped coins are forgotten too, so a facility that comes on screen later shows no stale
    // coin.
    _paid.clear();
}

}  // namespace game::facilities
