#pragma once

#include "ioc/Signal.h"

namespace framework::api::iap {

// A store state switched on or off.
class BoolEvent : public ioc::Signal<bool> {};

}  // namespace framework::api::iap
