#pragma once

#include "ioc/Signal.h"

namespace game::facilities {

// A developer request to show or hide the facility signatures.
class SwitchSignaturesSignal : public ioc::Signal<> {};

}  // namespace game::facilities
