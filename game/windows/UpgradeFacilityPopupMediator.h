#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Trace.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "framework/api/sound/ISoundOperationsService.h"
#include "framework/camera/PositionCameraController.h"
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

// Fills the upgrade popup for its facility (picture, texts, level, income, price, module
// progress), lists the facilities of the module, and buys or upgrades on the button. While the
// money is short the button is greyed with the amount missing and a tap only shakes it; after a
// purchase the figures count to their new values.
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
    // What the figures of the panel say: the tick's income now and after the next purchase, and
    // its price.
    struct Figures {
        float incomeNow = 0.0f;
        float incomeNext = 0.0f;
        float price = 0.0f;
    };
    Figures FiguresOf(const facilities::FacilityModel& model) const;
    void ShowFigures(const Figures& figures);
    // Counts the shown figures to these over the view's countSeconds.
    void CountTo(const Figures& figures);
    // Greys the button and says what is missing while the money is short of the price.
    void RefreshAffordability();
    void Shake();
    // Focused facilities come to rest in the part of the screen above the popup.
    void FrameAbovePopup();
    void EmitPurchase(const facilities::FacilityModel& model, bool isBuy, float price) const;

    std::vector<engine::core::Ref<FacilityUIItemView>> _items;
    engine::core::ListenerId _upgradeClick = engine::core::ListenerId::None;
    engine::core::ListenerId _moneyListener = engine::core::ListenerId::None;
    Figures _shown;
    engine::tween::Tween _count;
    engine::tween::Tween _shake;
    // The button's authored colour and place, which the grey and the shake return to.
    engine::math::Vector4 _buttonColor{1.0f};
    engine::math::Vector2 _buttonPosition{0.0f};
    engine::core::Ref<framework::camera::PositionCameraController> _camera;
};

}  // namespace game::windows
