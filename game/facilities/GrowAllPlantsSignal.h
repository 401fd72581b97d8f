#pragma once

#include "ioc/Signal.h"

namespace game::facilities {

// A developer request to grow every plant of the depot at once.
class GrowAllPlantsSignal : public ioc::Signal<> {};

}  // namespace game::facilities
