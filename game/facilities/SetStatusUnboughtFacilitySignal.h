#pragma once

#include "game/economy/FacilityClass.h"
#include "ioc/Signal.h"

namespace game::economy {

// Sets whether a facility (its identity object) shows as not bought.
class SetStatusUnboughtFacilitySignal : public ioc::Signal<const FacilityClass*, bool> {};

}  // namespace game::economy
