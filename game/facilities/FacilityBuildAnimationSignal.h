#pragma once

#include "game/facilities/FacilityClass.h"
#include "ioc/Signal.h"

namespace game::facilities {

// Plays the build animation of a facility (its identity object).
class FacilityBuildAnimationSignal : public ioc::Signal<const FacilityClass*> {};

}  // namespace game::facilities
