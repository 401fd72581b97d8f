#pragma once

#include <memory>

#include "game/facilities/IUpgradePopupRequestFactory.h"

namespace game::windows {

// Requests UpgradeFacilityPopupView with the facility in its options.
class UpgradePopupRequestFactory final : public facilities::IUpgradePopupRequestFactory {
public:
    framework::windows::OpenWindowRequestPtr Create(
        std::shared_ptr<facilities::FacilityModel> facilityModel) const override;
};

}  // namespace game::windows
