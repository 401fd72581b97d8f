/*
 * Answers a tracking request without a prompt: the handler given to SetIDFAInternal hears
 * NOT_ENABLED and "no-idfa" before EnableIDFATracking returns. The handler must therefore be set
 * first, with whatever state it needs for the answer already in place.
 */
#include "framework/sdk/consent/IDFATrackerFeature.h"

#include "framework/sdk/bundle/ZorvLog.h"
#include "framework/sdk/consent/IDFATrackerFramework.h"

namespace framework::sdk::consent {

using bundle::ZorvLog;
using bundle::ZorvLogLevel;

void IDFATrackerFeature::SetIDFAInternal(engine::core::Ref<IIDFAInternal> handler) {
    internal_handler = handler;
    IDFATrackerFramework::SetDelegate(std::move(handler));
}

void IDFATrackerFeature::EnableIDFATracking(bool) {
    ZorvLog::Log("Not iOS, going into callback", ZorvLogLevel::DEBUG);
    // With no handler, or one whose component is gone, the answer is dropped.
    if (IIDFAInternal* handler = internal_handler.Get()) {
        handler->AuthorizationReceived(AuthorizationStatus::NOT_ENABLED, "no-idfa");
    }
}

bool IDFATrackerFeature::IsATTRequired() const {
    ZorvLog::Log("[IDFA] not an iOS Device", ZorvLogLevel::DEBUG);
    return false;
}

}  // namespace framework::sdk::consent
