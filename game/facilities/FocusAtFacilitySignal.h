#pragma once

#include "game/facilities/FacilityClass.h"
#include "ioc/Signal.h"

namespace game::facilities {

// Asks the camera to focus on a facility (its identity object).
class FocusAtFacilitySignal : public ioc::Signal<const FacilityClass*> {};

}  // namespace game::facilities
