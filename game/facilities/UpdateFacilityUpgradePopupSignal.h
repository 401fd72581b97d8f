#pragma once

#include "game/economy/FacilityClass.h"
#include "ioc/Signal.h"

namespace game::economy {

// Asks the upgrade popup to refresh for a facility (its identity object).
class UpdateFacilityUpgradePopupSignal : public ioc::Signal<const FacilityClass*> {};

}  // namespace game::economy
