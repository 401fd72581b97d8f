#pragma once

#include <memory>

#include "framework/windows/WindowOptions.h"
#include "game/economy/FacilityModel.h"

namespace game::economy {

// What the upgrade popup opens with: the facility to show.
class UpgradeFacilityPopupOptions : public framework::windows::WindowOptions {
public:
    std::shared_ptr<FacilityModel> facilityModel;
};

}  // namespace game::economy
