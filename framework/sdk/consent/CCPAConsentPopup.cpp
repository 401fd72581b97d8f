/*
 * Reports the module consents as OPTIN through the callback first, then destroys the popup's
 * object.
 */
#include "framework/sdk/consent/CCPAConsentPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace framework::sdk::consent {

void CCPAConsentPopup::ValidateClick() {
    ConcludeOptInContent();
    GetRuntime().Destroy(GetGameObject());
}

}  // namespace framework::sdk::consent
