#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Trace.h"
#include "framework/api/sound/ISoundOperationsService.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/FacilityBuildAnimationSignal.h"
#include "game/facilities/GameDataModel.h"
#include "game/facilities/OnCloseFacilityUpgradePopupSignal.h"
#include "game/facilities/OnUpgradeFacilitySignal.h"
#include "game/facilities/UpdateFacilityUpgradePopupSignal.h"
#include "game/windows/FacilityUIItemView.h"
#include "game/windows/UpgradeFacilityPopupView.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::windows {

// Fills the upgrade popup for its facility (picture, texts, level, price, module progress),
// lists the facilities of the module, and buys or upgrades on the button.
class UpgradeFacilityPopupMediator final : public ioc::ViewMediator<UpgradeFacilityPopupView> {
public:
    void Inject(ioc::Injector& in) {
        in(GDModel);
        in(BalanceModel);
        in(OnUpgradeFacilitySignal);
        in(UpdateFacilityUpgradePopupSignal);
        in(OnCloseFacilityUpgradePopupSignal);
        in(FacilityBuildAnimationSignal);
        in(Trace);
        in(Sounds);
    }

    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<facilities::GameDataModel> GDModel;
    std::shared_ptr<facilities::BalanceModel> BalanceModel;
    std::shared_ptr<facilities::OnUpgradeFacilitySignal> OnUpgradeFacilitySignal;
    std::shared_ptr<facilities::UpdateFacilityUpgradePopupSignal> UpdateFacilityUpgradePopupSignal;
    std::shared_ptr<facilities::OnCloseFacilityUpgradePopupSignal>
        OnCloseFacilityUpgradePopupSignal;
    std::shared_ptr<facilities::FacilityBuildAnimationSignal> FacilityBuildAnimationSignal;
    std::shared_ptr<engine::core::Trace> Trace;
    std::shared_ptr<framework::api::sound::ISoundOperationsService> Sounds;

private:
    // Each opening: the panel for the facility of the options, and the module's list.
    void Open();
    // The window closes.
    void Close();
    void Show(const facilities::FacilityClass* facilityClass);
    void RefreshInfoPanel();
    void RefreshProgressBar();
    void SpawnItems();
    void DestroyItems();
    void OnUpgradeButton();
    void EmitPurchase(const facilities::FacilityModel& model, bool isBuy, float price) const;

    std::vector<engine::core::Ref<FacilityUIItemView>> _items;
    engine::core::ListenerId _upgradeClick = engine::core::ListenerId::None;
};

}  // namespace game::windows
