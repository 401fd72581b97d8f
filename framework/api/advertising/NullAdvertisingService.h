#pragma once

#include "framework/api/advertising/IAdvertising.h"
#include "framework/api/advertising/NullAdvertisingOperations.h"

namespace framework::api::advertising {

// The advertising service while no ad network is installed: nothing is ever ready or shown.
class NullAdvertisingService final
    : public NullAdvertisingOperations<IAdvertising, NullAdvertisingService> {};

}  // namespace framework::api::advertising
