#pragma once

#include <memory>

#include "framework/windows/WindowOptions.h"
#include "game/facilities/FacilityModel.h"

namespace game::windows {

// What the upgrade popup opens with: the facility to show.
class UpgradeFacilityPopupOptions : public framework::windows::WindowOptions {
public:
    std::shared_ptr<facilities::FacilityModel> facilityModel;
};

}  // namespace game::windows
