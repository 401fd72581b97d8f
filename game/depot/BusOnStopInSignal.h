#pragma once

#include "game/economy/FacilityModule.h"
#include "ioc/Signal.h"

namespace game::economy {

// A bus has stopped at the stop of a module.
class BusOnStopInSignal : public ioc::Signal<FacilityModule> {};

}  // namespace game::economy
