#pragma once

#include "game/facilities/FacilityClass.h"
#include "ioc/Signal.h"

namespace game::facilities {

// The upgrade popup of a facility (its identity object) has closed.
class OnCloseFacilityUpgradePopupSignal : public ioc::Signal<const FacilityClass*> {};

}  // namespace game::facilities
