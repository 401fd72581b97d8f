#pragma once

#include "game/economy/FacilityModule.h"
#include "ioc/Signal.h"

namespace game::economy {

// A passenger boards the bus of a module.
class AddPassengerToBusSignal : public ioc::Signal<FacilityModule> {};

}  // namespace game::economy
