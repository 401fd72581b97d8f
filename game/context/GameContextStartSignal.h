#pragma once

#include "ioc/Signal.h"

namespace game::context {

// Starts the game scene's start sequence: load the saved game, then build the facility models.
class GameContextStartSignal : public ioc::Signal<> {};

}  // namespace game::context
