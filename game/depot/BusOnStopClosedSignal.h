#pragma once

#include "game/economy/FacilityModule.h"
#include "ioc/Signal.h"

namespace game::depot {

// A bus of this colour has closed its door at its stop: it takes no more passengers, so those
// still on their way to it go back to their line.
class BusOnStopClosedSignal : public ioc::Signal<economy::FacilityModule> {};

}  // namespace game::depot
