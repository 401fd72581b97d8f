#pragma once

#include "game/economy/FacilityClass.h"
#include "ioc/Signal.h"

namespace game::economy {

// The upgrade popup of a facility (its identity object) has closed.
class OnCloseFacilityUpgradePopupSignal : public ioc::Signal<const FacilityClass*> {};

}  // namespace game::economy
