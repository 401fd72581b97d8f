#pragma once

#include "framework/sdk/consent/ConsentLawPopup.h"

namespace framework::sdk::consent {

// A CCPA consent form: one choice for every module, reported as OPTIN. No handler of this
// build opens it.
class CCPAConsentPopup : public ConsentLawPopup {
public:
    void ChangeCurrentConsent(bool enabled) { moduleConsents.SetAll(enabled); }
    void ValidateClick();
};

}  // namespace framework::sdk::consent
