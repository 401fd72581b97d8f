#pragma once

#include "game/facilities/FacilityModule.h"
#include "ioc/Signal.h"

namespace game::depot {

// A passenger boards the bus of a module.
class AddPassengerToBusSignal : public ioc::Signal<facilities::FacilityModule> {};

}  // namespace game::depot
