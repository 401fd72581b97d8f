#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/camera/PositionCameraController.h"
#include "framework/windows/WindowSignals.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/FacilityBuildAnimationSignal.h"
#include "game/facilities/FacilityModel.h"
#include "game/facilities/FacilityView.h"
#include "game/facilities/FocusAtFacilitySignal.h"
#include "game/facilities/GameDataModel.h"
#include "game/facilities/IFacilityState.h"
#include "game/facilities/IUpgradePopupRequestFactory.h"
#include "game/facilities/UpdateFacilityUpgradePopupSignal.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::facilities {

// Selects its facility when it is tapped: every facility mediator hears the focus signal, the
// one whose facility it names glides the camera there and opens the upgrade popup for it, the
// others unselect theirs. Taps reach it through its view, which is the click receiver.
class FacilityMediator final : public ioc::ViewMediator<FacilityView> {
public:
    void Inject(ioc::Injector& in) {
        in(GDModel);
        in(BalanceModel);
        in(OpenWindowSignal);
        in(UpgradePopupRequestFactory);
        in(UpdateFacilityUpgradePopupSignal);
        in(FacilityBuildAnimationSignal);
        in(FocusAtFacilitySignal);
    }

    void OnRegister() override;
    void OnRemove() override;

    // Dispatches the focus signal with this facility.
    void OnTapped();
    void SetState(std::unique_ptr<IFacilityState> newState) { state = std::move(newState); }
    const IFacilityState* State() const { return state.get(); }
    const std::shared_ptr<FacilityModel>& Model() const { return facilityModel; }

    std::shared_ptr<GameDataModel> GDModel;
    std::shared_ptr<facilities::BalanceModel> BalanceModel;
    std::shared_ptr<framework::windows::OpenWindowSignal> OpenWindowSignal;
    std::shared_ptr<IUpgradePopupRequestFactory> UpgradePopupRequestFactory;
    std::shared_ptr<facilities::UpdateFacilityUpgradePopupSignal> UpdateFacilityUpgradePopupSignal;
    std::shared_ptr<facilities::FacilityBuildAnimationSignal> FacilityBuildAnimationSignal;
    std::shared_ptr<facilities::FocusAtFacilitySignal> FocusAtFacilitySignal;

private:
    void Focus(const FacilityClass* facilityClass);
    void OnBuilt(const FacilityClass* facilityClass);
    const FacilityClass* Facility() const;

    std::shared_ptr<FacilityModel> facilityModel;
    bool clickable = false;
    engine::core::Ref<framework::camera::PositionCameraController> positionController;
    std::unique_ptr<IFacilityState> state;
};

}  // namespace game::facilities
