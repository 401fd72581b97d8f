#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/economy/BalanceModel.h"
#include "game/economy/FacilityUIItemView.h"
#include "game/economy/FocusAtFacilitySignal.h"
#include "game/economy/GameDataModel.h"
#include "game/economy/OnUpgradeFacilitySignal.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::economy {

// Keeps a list item's icon, level and plus sign in line with its facility, and selects the
// facility when the item is tapped.
class FacilityUIItemMediator final : public ioc::ViewMediator<FacilityUIItemView> {
public:
    void Inject(ioc::Injector& in) {
        in(BalanceModel);
        in(GDModel);
        in(FocusAtFacilitySignal);
        in(OnUpgradeFacilitySignal);
    }

    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<economy::BalanceModel> BalanceModel;
    std::shared_ptr<GameDataModel> GDModel;
    std::shared_ptr<economy::FocusAtFacilitySignal> FocusAtFacilitySignal;
    std::shared_ptr<economy::OnUpgradeFacilitySignal> OnUpgradeFacilitySignal;

private:
    void Refresh(const FacilityClass* facilityClass);
    void OnItemClicked();
    void RemoveButtonListeners();

    engine::core::ListenerId _click = engine::core::ListenerId::None;
};

}  // namespace game::economy
