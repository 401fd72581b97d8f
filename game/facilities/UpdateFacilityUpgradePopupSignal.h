#pragma once

#include "game/facilities/FacilityClass.h"
#include "ioc/Signal.h"

namespace game::facilities {

// Asks the upgrade popup to refresh for a facility (its identity object).
class UpdateFacilityUpgradePopupSignal : public ioc::Signal<const FacilityClass*> {};

}  // namespace game::facilities
