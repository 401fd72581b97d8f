#pragma once

#include "framework/api/Listener.h"

namespace framework::api::consent {

// Asks the user for consent and reports when the privacy law was accepted.
class IUserConsent {
public:
    virtual ~IUserConsent() = default;

    virtual void Initialize() = 0;
    virtual ListenerId AddOnConsentLawAcceptedListener(Listener<> listener) = 0;
    virtual void RemoveOnConsentLawAcceptedListener(ListenerId id) = 0;
};

}  // namespace framework::api::consent
