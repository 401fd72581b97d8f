#pragma once

namespace framework::sdk::consent {

// The answers of a system tracking-authorization prompt.
enum class AuthorizationStatus {
    NOT_DETERMINED = 0,
    RESTRICTED = 1,
    DENIED = 2,
    AUTHORIZED = 3,
    NOT_ENABLED = 4
};

}  // namespace framework::sdk::consent
