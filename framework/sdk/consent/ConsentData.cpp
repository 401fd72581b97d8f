/*
 * Converts the consent status to and from its text form; parsing compares against StatusName's own
 * output, so both directions share one exact, case-sensitive spelling.
 */
#include "framework/sdk/consent/ConsentData.h"

namespace framework::sdk::consent {

std::string_view ConsentData::StatusName(Status status) {
    switch (status) {
        case Status::OPTIN:
            return "OPTIN";
        case Status::OPTOUT:
            return "OPTOUT";
        case Status::UNKNOWN:
            break;
    }
    return "UNKNOWN";
}

bool ConsentData::ParseStatus(std::string_view name, Status& status) {
    for (Status candidate : {Status::UNKNOWN, Status::OPTIN, Status::OPTOUT}) {
        if (StatusName(candidate) == name) {
            status = candidate;
            return true;
        }
    }
    // No match leaves the caller's status as it was.
    return false;
}

}  // namespace framework::sdk::consent
