#pragma once

#include "game/economy/FacilityClass.h"
#include "ioc/Signal.h"

namespace game::economy {

// A facility (its identity object) has been upgraded.
class OnUpgradeFacilitySignal : public ioc::Signal<const FacilityClass*> {};

}  // namespace game::economy
