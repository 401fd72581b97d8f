#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/economy/BalanceModel.h"
#include "game/economy/FacilityUIItemView.h"
#include "game/economy/FocusAtFacilitySignal.h"
#include "game/economy/GameDataModel.h"
#include "game/economy/OnUpgradeFacilitySignal.h"
#include "game/economy/UpdateFacilityUpgradePopupSignal.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::economy {

// Keeps a list item's icon, level and plus sign in line with its facility, and selects the
// facility when the item is tapped: in the depot, and in the popup the item belongs to.
class FacilityUIItemMediator final : public ioc::ViewMediator<FacilityUIItemView> {
public:
    void Inject(ioc::Injector& in) {
        in(BalanceModel);
        in(GDModel);
        in(FocusAtFacilitySignal);
        in(OnUpgradeFacilitySignal);
        in(UpdateFacilityUpgradePopupSignal);
    }

    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<economy::BalanceModel> BalanceModel;
    std::shared_ptr<GameDataModel> GDModel;
    std::shared_ptr<economy::FocusAtFacilitySignal> FocusAtFacilitySignal;
    std::shared_ptr<economy::OnUpgradeFacilitySignal> OnUpgradeFacilitySignal;
    std::shared_ptr<economy::UpdateFacilityUpgradePopupSignal> UpdateFacilityUpgradePopupSignal;

private:
    void Refresh(const FacilityClass* facilityClass);
    void OnItemClicked();
    void RemoveButtonListeners();

    engine::core::Event<>::Id _click = 0;
};

}  // namespace game::economy
