#pragma once

#include "framework/api/advertising/IAdvertisingAdapter.h"
#include "framework/api/advertising/NullAdvertisingOperations.h"

namespace framework::api::advertising {

// The advertising adapter while no ad network is installed: nothing is ever ready or shown.
class NullAdvertisingAdapter final
    : public NullAdvertisingOperations<IAdvertisingAdapter, NullAdvertisingAdapter> {};

}  // namespace framework::api::advertising
