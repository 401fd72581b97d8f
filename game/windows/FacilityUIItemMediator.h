#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/FocusAtFacilitySignal.h"
#include "game/facilities/GameDataModel.h"
#include "game/facilities/OnUpgradeFacilitySignal.h"
#include "game/facilities/UpdateFacilityUpgradePopupSignal.h"
#include "game/windows/FacilityUIItemView.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::windows {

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

    std::shared_ptr<facilities::BalanceModel> BalanceModel;
    std::shared_ptr<facilities::GameDataModel> GDModel;
    std::shared_ptr<facilities::FocusAtFacilitySignal> FocusAtFacilitySignal;
    std::shared_ptr<facilities::OnUpgradeFacilitySignal> OnUpgradeFacilitySignal;
    std::shared_ptr<facilities::UpdateFacilityUpgradePopupSignal> UpdateFacilityUpgradePopupSignal;

private:
    void Refresh(const facilities::FacilityClass* facilityClass);
    void OnItemClicked();
    void RemoveButtonListeners();

    engine::core::ListenerId _click = engine::core::ListenerId::None;
};

}  // namespace game::windows
