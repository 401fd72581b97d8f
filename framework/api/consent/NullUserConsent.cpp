#include "framework/api/consent/NullUserConsent.h"

#include "framework/utilities/NullDebug.h"

namespace framework::api::consent {

void NullUserConsent::Initialize() {
    utilities::NullDebug::LogWarning<NullUserConsent>();
}

}  // namespace framework::api::consent
