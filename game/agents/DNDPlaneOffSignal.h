#pragma once

#include "ioc/Signal.h"

namespace game::agents {

// A dropped agent has settled: hide the drop plane.
class DNDPlaneOffSignal : public ioc::Signal<> {};

}  // namespace game::agents
