#pragma once

#include "ioc/Signal.h"

namespace game::depot {

class PassengerView;

// Names a passenger leaving its queue; bound for the game's use, dispatched by nothing yet.
class RemoveFromQueueSignal : public ioc::Signal<PassengerView*> {};

}  // namespace game::depot
