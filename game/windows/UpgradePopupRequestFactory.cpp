/*
 * Packs a facility into popup options and those into a request for UpgradeFacilityPopupView, whose
 * OnEnable takes the facility out again; given a null facility, the view keeps the one it already
 * held.
 */
#include "game/windows/UpgradePopupRequestFactory.h"

#include "game/windows/UpgradeFacilityPopupOptions.h"
#include "game/windows/UpgradeFacilityPopupView.h"

namespace game::windows {

framework::windows::OpenWindowRequestPtr UpgradePopupRequestFactory::Create(
    std::shared_ptr<facilities::FacilityModel> facilityModel) const {
    auto options = std::make_shared<UpgradeFacilityPopupOptions>();
    options->facilityModel = std::move(facilityModel);
    auto request = framework::windows::OpenWindowRequest::For<UpgradeFacilityPopupView>();
    request->WindowOptions = options;
    return request;
}

}  // namespace game::windows
