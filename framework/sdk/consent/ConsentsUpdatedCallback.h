#pragma once

#include <functional>

#include "framework/sdk/consent/ConsentData.h"
#include "framework/sdk/consent/ConsentMap.h"

namespace framework::sdk::consent {

// How a consent popup reports its result: the consent of each module and the overall status.
using ConsentsUpdatedCallback =
    std::function<void(const ConsentMap& consents, ConsentData::Status status)>;

}  // namespace framework::sdk::consent
