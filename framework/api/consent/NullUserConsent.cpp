/*
 * Initialize logs a warning and returns without raising the acceptance signal.
 */
#include "framework/api/consent/NullUserConsent.h"

#include "framework/api/NullDebug.h"

namespace framework::api::consent {

void NullUserConsent::Initialize() {
    api::NullDebug::LogWarning<NullUserConsent>();
}

}  // namespace framework::api::consent
