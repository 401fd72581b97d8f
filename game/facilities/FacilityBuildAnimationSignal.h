#pragma once

#include "game/economy/FacilityClass.h"
#include "ioc/Signal.h"

namespace game::economy {

// Plays the build animation of a facility (its identity object).
class FacilityBuildAnimationSignal : public ioc::Signal<const FacilityClass*> {};

}  // namespace game::economy
