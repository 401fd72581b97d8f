#pragma once

namespace engine::core {
class Prefs;
}

namespace framework::sdk::consent {

// Whether an earlier version of the application recorded a GDPR agreement (the preference
// "sdkbundle_gdpr_agreement" holds 1).
class OldVersionChecker {
public:
    static constexpr const char* AgreementKey = "sdkbundle_gdpr_agreement";

    // False without preferences.
    static bool WasGDPRCompliant(const engine::core::Prefs* prefs);
};

}  // namespace framework::sdk::consent
