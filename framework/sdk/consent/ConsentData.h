#pragma once

#include <string>
#include <string_view>

#include "framework/sdk/consent/ConsentMap.h"

namespace framework::sdk::consent {

// The live consent record: the applicable privacy law ("GDPR", "CCPA", "NONE", whatever the
// geolocation endpoint said, or empty while undecided), the overall status and the consent of
// each module.
struct ConsentData {
    enum class Status { UNKNOWN = 0, OPTIN = 1, OPTOUT = 2 };

    std::string applicableLaw;
    Status consentStatus = Status::UNKNOWN;
    ConsentMap modStatus;

    bool GetModuleConsent(std::string_view module_name) const {
        return modStatus.Get(module_name).value_or(false);
    }

    // "UNKNOWN", "OPTIN" or "OPTOUT".
    static std::string_view StatusName(Status status);
    // False for any other text.
    static bool ParseStatus(std::string_view name, Status& status);
};

}  // namespace framework::sdk::consent
