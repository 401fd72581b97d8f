/*
 * Reads the recorded agreement; a missing key defaults to 0 and so counts as none.
 */
#include "framework/sdk/consent/OldVersionChecker.h"

#include "engine/core/Prefs.h"

namespace framework::sdk::consent {

bool OldVersionChecker::WasGDPRCompliant(const engine::core::Prefs* prefs) {
    return prefs != nullptr && prefs->GetInt(AgreementKey, 0) == 1;
}

}  // namespace framework::sdk::consent
