/*
 * Implements a whole advertising contract once, so that a concrete class needs only to name the
 * contract and itself. Requests and queries end in one shared warning, while each event has its
 * own signal that its Add and Remove methods work on. The ad enums and listener types come from
 * the contract's header, which is therefore included before this one.
 */
#pragma once

#include <string>
#include <utility>

#include "framework/api/NullDebug.h"
#include "ioc/Signal.h"

namespace framework::api::advertising {

// The do-nothing behaviour shared by the advertising service and adapter contracts, which have
// the same operations: queries warn and answer false, the show and banner operations warn, and
// listeners are kept but never called. Self is the concrete class, whose name the warning shows.
template <class Contract, class Self>
class NullAdvertisingOperations : public Contract {
public:
    using typename Contract::Parameters;

    // The index is not checked, so IsInterstitialReady(0) and IsInterstitialReady(-1) both log one
    // warning and answer false. A caller that polls adds a line to the log on every poll.
    bool IsInterstitialReady(int /*index*/) override { return Refuse(); }
    bool IsRewardedVideoReady(int /*index*/) override { return Refuse(); }
    void ShowInterstitial(int /*index*/) override { Warn(); }
    // No reward or close event follows this call, so a caller that waits for one before going on
    // will keep waiting.
    void ShowRewardedVideo(const std::string& /*rvPlacement*/, const Parameters& /*parameters*/,
                           int /*index*/) override {
        Warn();
    }
    void CreateBanner(AdBannerPosition /*position*/, int /*index*/) override { Warn(); }
    void RemoveBanner(int /*index*/) override { Warn(); }

    // The listener arrives by value and is moved into the signal, which spares a second copy of
    // whatever it captured. The id must go back to the Remove method of this same event, because
    // each pair of methods uses a separate signal.
    ListenerId AddOnRewardParametersListener(Listener<const Parameters&> listener) override {
        return _onRewardParameters.AddListener(std::move(listener));
    }
    void RemoveOnRewardParametersListener(ListenerId id) override {
        _onRewardParameters.RemoveListener(id);
    }
    ListenerId AddOnAdDisplayedListener(Listener<AdTypeEnum> listener) override {
        return _onAdDisplayed.AddListener(std::move(listener));
    }
    void RemoveOnAdDisplayedListener(ListenerId id) override { _onAdDisplayed.RemoveListener(id); }
    ListenerId AddOnBannerDisplayedListener(Listener<> listener) override {
        return _onBannerDisplayed.AddListener(std::move(listener));
    }
    void RemoveOnBannerDisplayedListener(ListenerId id) override {
        _onBannerDisplayed.RemoveListener(id);
    }
    ListenerId AddOnFullscreenAdClosedListener(Listener<AdTypeEnum, bool> listener) override {
        return _onFullscreenAdClosed.AddListener(std::move(listener));
    }
    void RemoveOnFullscreenAdClosedListener(ListenerId id) override {
        _onFullscreenAdClosed.RemoveListener(id);
    }
    ListenerId AddOnBannerRemovedListener(Listener<> listener) override {
        return _onBannerRemoved.AddListener(std::move(listener));
    }
    void RemoveOnBannerRemovedListener(ListenerId id) override {
        _onBannerRemoved.RemoveListener(id);
    }
    ListenerId AddOnBannerFailedToDisplayListener(Listener<> listener) override {
        return _onBannerFailedToDisplay.AddListener(std::move(listener));
    }
    void RemoveOnBannerFailedToDisplayListener(ListenerId id) override {
        _onBannerFailedToDisplay.RemoveListener(id);
    }
    ListenerId AddOnInterstitialStatusChangedListener(Listener<bool> listener) override {
        return _onInterstitialStatusChanged.AddListener(std::move(listener));
    }
    void RemoveOnInterstitialStatusChangedListener(ListenerId id) override {
        _onInterstitialStatusChanged.RemoveListener(id);
    }
    ListenerId AddOnRewardedVideoStatusChangedListener(Listener<bool> listener) override {
        return _onRewardedVideoStatusChanged.AddListener(std::move(listener));
    }
    void RemoveOnRewardedVideoStatusChangedListener(ListenerId id) override {
        _onRewardedVideoStatusChanged.RemoveListener(id);
    }

private:
    // Self is still an incomplete type when this base class is instantiated, so it is used only
    // inside a function body and not for a member. Passing Self makes the log name the concrete
    // class instead of this template.
    static void Warn() { api::NullDebug::LogWarning<Self>(); }
    // Keeps the warning and the negative answer together, so a query cannot give one without the
    // other.
    static bool Refuse() {
        Warn();
        return false;
    }

    // Private and not invoked by any method here, so a derived class cannot raise these events.
    // Listeners still get real ids, and callers can subscribe and unsubscribe just as they would
    // with a working service.
    ioc::Signal<const Parameters&> _onRewardParameters;
    ioc::Signal<AdTypeEnum> _onAdDisplayed;
    ioc::Signal<> _onBannerDisplayed;
    ioc::Signal<AdTypeEnum, bool> _onFullscreenAdClosed;
    ioc::Signal<> _onBannerRemoved;
    ioc::Signal<> _onBannerFailedToDisplay;
    ioc::Signal<bool> _onInterstitialStatusChanged;
    ioc::Signal<bool> _onRewardedVideoStatusChanged;
};

}  // namespace framework::api::advertising
