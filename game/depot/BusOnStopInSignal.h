#pragma once

#include "game/facilities/FacilityModule.h"
#include "ioc/Signal.h"

namespace game::depot {

// A bus has stopped at the stop of a module.
class BusOnStopInSignal : public ioc::Signal<facilities::FacilityModule> {};

}  // namespace game::depot
