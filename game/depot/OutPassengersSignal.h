#pragma once

#include "ioc/Signal.h"

namespace game::depot {

class BusView;

// A bus has opened its door at the unload point: let its passengers out.
class OutPassengersSignal : public ioc::Signal<BusView*> {};

}  // namespace game::depot
