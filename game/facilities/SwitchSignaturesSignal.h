#pragma once

#include "ioc/Signal.h"

namespace game::economy {

// A developer request to show or hide the facility signatures.
class SwitchSignaturesSignal : public ioc::Signal<> {};

}  // namespace game::economy
