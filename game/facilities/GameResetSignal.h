#pragma once

#include "ioc/Signal.h"

namespace game::facilities {

// A developer request to reset all progress to a new game.
class GameResetSignal : public ioc::Signal<> {};

}  // namespace game::facilities
