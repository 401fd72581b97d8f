#pragma once

#include "game/facilities/FacilityClass.h"
#include "ioc/Signal.h"

namespace game::facilities {

// Sets whether a facility (its identity object) shows as not bought.
class SetStatusUnboughtFacilitySignal : public ioc::Signal<const FacilityClass*, bool> {};

}  // namespace game::facilities
