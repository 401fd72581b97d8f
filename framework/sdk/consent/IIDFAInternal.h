#pragma once

#include <string>

#include "framework/sdk/consent/AuthorizationStatus.h"

namespace framework::sdk::consent {

// Hears the answer to the tracking-authorization request.
class IIDFAInternal {
public:
    virtual ~IIDFAInternal() = default;
    virtual void AuthorizationReceived(AuthorizationStatus status, const std::string& idfa) = 0;
};

}  // namespace framework::sdk::consent
