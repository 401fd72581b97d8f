#pragma once

#include "engine/core/Runtime.h"
#include "framework/sdk/consent/ConsentMap.h"
#include "framework/sdk/consent/ConsentsUpdatedCallback.h"

namespace framework::sdk::consent {

// Base of a privacy law's handler: it shows the law's consent and opt-out popups, which report
// through the update callback. The law named L is handled by the class named L + "ConsentLaw".
class ConsentLaw {
public:
    explicit ConsentLaw(engine::core::Runtime& runtime) : runtime(runtime) {}
    virtual ~ConsentLaw() = default;
    ConsentLaw(const ConsentLaw&) = delete;
    ConsentLaw& operator=(const ConsentLaw&) = delete;

    void SetCallback(ConsentsUpdatedCallback pUpdateCallback) {
        updateCallback = std::move(pUpdateCallback);
    }

    virtual void DisplayConsentPopup(const ConsentMap& currentModuleConsents) = 0;
    virtual void DisplayOptOutPopup(const ConsentMap& currentModuleConsents) = 0;

protected:
    engine::core::Runtime& runtime;
    ConsentsUpdatedCallback updateCallback;
};

}  // namespace framework::sdk::consent
