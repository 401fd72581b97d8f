/*
 * Hands a module its core, which derived modules reach through the protected reference.
 */
#include "framework/sdk/bundle/ModuleTemplate.h"

#include "framework/sdk/bundle/ZorvSDKCore.h"

namespace framework::sdk::bundle {

void ModuleTemplate::SetBundleCore(ZorvSDKCore* bundleCore) {
    core = bundleCore;
}

}  // namespace framework::sdk::bundle
