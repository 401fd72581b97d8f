#pragma once

#include "game/economy/FacilityClass.h"
#include "ioc/Signal.h"

namespace game::economy {

// Asks the camera to focus on a facility (its identity object).
class FocusAtFacilitySignal : public ioc::Signal<const FacilityClass*> {};

}  // namespace game::economy
