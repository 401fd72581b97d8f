#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/api/camera/ICameraManager.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/FacilityClass.h"
#include "game/facilities/FacilityEffectsView.h"
#include "game/facilities/FacilityScriptable.h"
#include "game/facilities/FacilityView.h"
#include "game/facilities/GameDataModel.h"
#include "game/facilities/IncomeTickSignal.h"
#include "game/facilities/OnUpgradeFacilitySignal.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::facilities {

// Plays the facility effects: a facility bought or upgraded pops, and at each income tick
// every bought facility of the pay list that is on screen shows a coin, one per facility. Both
// wait for the view's next frame, when the depot shows what the purchase changed.
class FacilityEffectsMediator final : public ioc::ViewMediator<FacilityEffectsView> {
public:
    std::shared_ptr<facilities::BalanceModel> BalanceModel;
    std::shared_ptr<facilities::OnUpgradeFacilitySignal> OnUpgradeFacilitySignal;
    std::shared_ptr<facilities::IncomeTickSignal> IncomeTickSignal;
    // Knows the scene's main camera, which places the coins of a tick.
    std::shared_ptr<framework::api::camera::ICameraManager> CameraManager;

    void Inject(ioc::Injector& in) {
        in(BalanceModel);
        in(OnUpgradeFacilitySignal);
        in(IncomeTickSignal);
        in(CameraManager);
    }

    void OnRegister() override;
    void OnRemove() override;

private:
    void OnPurchase(const FacilityClass* facility);
    void OnIncomeTick(const std::vector<std::shared_ptr<const FacilityScriptable>>& payers);
    void Play();
    // The facility's view that shows now: a facility has one per place it can be (a bus parked
    // and on the circuit), of which one is active.
    FacilityView* ShownView(const FacilityClass& facility) const;

    std::vector<engine::core::Ref<FacilityView>> _facilities;
    std::vector<const FacilityClass*> _bought;
    std::vector<const FacilityClass*> _paid;
};

}  // namespace game::facilities
