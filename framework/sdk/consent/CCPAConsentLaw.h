#pragma once

#include "framework/sdk/consent/ConsentLaw.h"

namespace framework::sdk::consent {

// The CCPA's handler: it shows nothing, so a user under "CCPA" whose consent is undecided sees
// no popup and no module starts.
class CCPAConsentLaw final : public ConsentLaw {
public:
    using ConsentLaw::ConsentLaw;

    void DisplayConsentPopup(const ConsentMap&) override {}
    void DisplayOptOutPopup(const ConsentMap&) override {}
};

}  // namespace framework::sdk::consent
