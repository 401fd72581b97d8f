#pragma once

#include "ioc/Signal.h"

namespace game::facilities {

// A developer request on the money: 0 sets it to 0, any other amount is added.
class ChangeMoneySignal : public ioc::Signal<float> {};

}  // namespace game::facilities
