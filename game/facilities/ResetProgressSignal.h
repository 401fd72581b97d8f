#pragma once

#include "ioc/Signal.h"

namespace game::facilities {

// The player's (or a developer's) request to start the game over: ResetProgressCommand resets
// the saved game and reloads the game scene.
class ResetProgressSignal : public ioc::Signal<> {};

}  // namespace game::facilities
