#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/sdk/consent/IIDFAInternal.h"

namespace framework::sdk::consent {

// The platform side of tracking authorization. This platform has no tracking identifier and
// no system prompt: it answers "no-idfa" and does nothing else.
class IDFATrackerFramework {
public:
    // Who hears the platform's answers; it reads as null once its component is gone.
    static engine::core::Ref<IIDFAInternal> handler;

    static void SetDelegate(engine::core::Ref<IIDFAInternal> pHandler) {
        handler = std::move(pHandler);
    }
    static std::string GetIDFA() { return "no-idfa"; }
    static void ShowIDFAPopup() {}
    static void RegisterAppForAdNetworkAttribution() {}
};

}  // namespace framework::sdk::consent
