#pragma once

#include <memory>

#include "framework/windows/OpenWindowRequest.h"
#include "game/facilities/FacilityModel.h"

namespace game::facilities {

// Makes the request that opens the upgrade popup on a facility. The popup is one of the game's
// windows, which are built on the facilities, so the game context binds the windows' factory
// here and a facility's mediator opens the popup without knowing its class.
class IUpgradePopupRequestFactory {
public:
    virtual ~IUpgradePopupRequestFactory() = default;

    virtual framework::windows::OpenWindowRequestPtr Create(
        std::shared_ptr<FacilityModel> facilityModel) const = 0;
};

}  // namespace game::facilities
