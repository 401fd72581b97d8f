/*
 * Lets callers add and remove consent listeners as usual through a signal, although no acceptance
 * is ever reported.
 */
#pragma once

#include <utility>

#include "framework/api/consent/IUserConsent.h"
#include "ioc/Signal.h"

namespace framework::api::consent {

// Asks nothing: Initialize warns, listeners are kept but never called.
class NullUserConsent final : public IUserConsent {
public:
    void Initialize() override;
    ListenerId AddOnConsentLawAcceptedListener(Listener<> listener) override {
        return _onConsentLawAccepted.AddListener(std::move(listener));
    }
    void RemoveOnConsentLawAcceptedListener(ListenerId id) override {
        _onConsentLawAccepted.RemoveListener(id);
    }

private:
    // No member dispatches this signal, so code that goes on only after acceptance gets no call
    // from this class.
    ioc::Signal<> _onConsentLawAccepted;
};

}  // namespace framework::api::consent
