#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "framework/api/camera/ICameraManager.h"
#include "framework/api/windows/IWindowsModel.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/FacilityClass.h"
#include "game/facilities/FacilityView.h"
#include "game/facilities/GameDataModel.h"
#include "game/facilities/OnUpgradeFacilitySignal.h"
#include "game/windows/FirstPurchaseHintView.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::windows {

// A new game's first hint, until the first purchase: the hand over the cheapest facility the
// money buys now among those on screen, or over the upgrade popup's button while the popup
// shows a facility the money buys, and nothing while another popup is open or nothing is
// affordable. A game in which anything was bought or upgraded (every level as authored is a
// new game) shows no hint.
class FirstPurchaseHintMediator final : public ioc::ViewMediator<FirstPurchaseHintView> {
public:
    std::shared_ptr<facilities::GameDataModel> GDModel;
    std::shared_ptr<facilities::BalanceModel> BalanceModel;
    std::shared_ptr<framework::api::windows::IWindowsModel> WindowsModel;
    std::shared_ptr<facilities::OnUpgradeFacilitySignal> OnUpgradeFacilitySignal;
    // Knows the scene's main camera, which the hint reads every frame.
    std::shared_ptr<framework::api::camera::ICameraManager> CameraManager;

    void Inject(ioc::Injector& in) {
        in(GDModel);
        in(BalanceModel);
        in(WindowsModel);
        in(OnUpgradeFacilitySignal);
        in(CameraManager);
    }

    void OnRegister() override;
    void OnRemove() override;

private:
    bool NothingBoughtYet() const;
    // Whether the money buys the facility's next level now, and the game allows it.
    bool Affordable(const facilities::FacilityModel* model) const;
    // Where the hand points this frame: nothing hides it.
    std::optional<engine::math::Vector2> Target() const;
    std::optional<engine::math::Vector2> CheapestOnScreen() const;
    void Place();
    void OnPurchase(const facilities::FacilityClass* facility);

    std::vector<engine::core::Ref<facilities::FacilityView>> _facilities;
    bool _listening = false;
};

}  // namespace game::windows
