#pragma once

#include "game/facilities/FacilityModule.h"
#include "ioc/Signal.h"

namespace game::depot {

// A bus of this colour has closed its door at its stop: it takes no more passengers, so those
// still on their way to it go back to their line.
class BusOnStopClosedSignal : public ioc::Signal<facilities::FacilityModule> {};

}  // namespace game::depot
