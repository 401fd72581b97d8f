#pragma once

#include "game/facilities/FacilityClass.h"
#include "ioc/Signal.h"

namespace game::facilities {

// A facility (its identity object) has been upgraded.
class OnUpgradeFacilitySignal : public ioc::Signal<const FacilityClass*> {};

}  // namespace game::facilities
