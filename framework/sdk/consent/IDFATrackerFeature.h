#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/sdk/consent/IIDFAInternal.h"

namespace framework::sdk::consent {

// Asks for tracking authorization (app-tracking transparency) on the core's object. This
// platform has no such prompt: the answer "not enabled" comes back at once.
class IDFATrackerFeature : public engine::core::Behaviour {
public:
    static constexpr const char* idfa_open_pref_key = "FIRST_IDFA_POPUP_DISPLAY";
    static constexpr const char* idfa_closed_pref_key = "IDFA_POPUP_CLOSED";
    static constexpr const char* authorization_status_key = "AUTH_STATUS";

    // handler is a component's interface; it is also the platform framework's handler.
    void SetIDFAInternal(engine::core::Ref<IIDFAInternal> handler);
    // The platform would ask its prompt here; this one answers at once.
    void EnableIDFATracking(bool enable);
    std::string GetIDFA() const { return "no-idfa"; }
    bool IsIDFAAvailable() const { return false; }
    bool IsATTRequired() const;

private:
    engine::core::Ref<IIDFAInternal> internal_handler;
};

}  // namespace framework::sdk::consent
