#pragma once

#include "ioc/View.h"

namespace game::windows {

// A marker in the game scene whose mediator opens the bus popup on the grow-all-plants signal.
class SomeView final : public ioc::View {};

}  // namespace game::windows
