#pragma once

#include "ioc/Signal.h"

namespace game::agents {

// The player has picked an agent up: show the drop plane.
class DNDPlaneOnSignal : public ioc::Signal<> {};

}  // namespace game::agents
