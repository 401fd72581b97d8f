/*
 * Sets the contract for showing ads and hearing what became of them. Requests return nothing;
 * readiness is asked through the two queries, and later outcomes arrive through listeners. Each
 * Add call answers an id that its caller keeps for the matching Remove call.
 */
#pragma once

#include <any>
#include <map>
#include <string>

#include "framework/api/Listener.h"
#include "framework/api/advertising/AdBannerPosition.h"
#include "framework/api/advertising/AdTypeEnum.h"

namespace framework::api::advertising {

// Shows interstitials, rewarded videos and banners; the index picks one of the configured ad units.
class IAdvertising {
public:
    using Parameters = std::map<std::string, std::any>;

    // Virtual so that an implementation can be destroyed through a pointer to this contract.
    virtual ~IAdvertising() = default;

    virtual bool IsInterstitialReady(int index) = 0;
    virtual bool IsRewardedVideoReady(int index) = 0;
    virtual void ShowInterstitial(int index) = 0;
    // A value in parameters must be read back with the exact type it was stored as: a string
    // literal put into std::any is held as const char*, so a cast to std::string fails.
    virtual void ShowRewardedVideo(const std::string& rvPlacement, const Parameters& parameters,
                                   int index) = 0;
    virtual void CreateBanner(AdBannerPosition position, int index) = 0;
    virtual void RemoveBanner(int index) = 0;

    virtual ListenerId AddOnRewardParametersListener(Listener<const Parameters&> listener) = 0;
    virtual void RemoveOnRewardParametersListener(ListenerId id) = 0;
    virtual ListenerId AddOnAdDisplayedListener(Listener<AdTypeEnum> listener) = 0;
    virtual void RemoveOnAdDisplayedListener(ListenerId id) = 0;
    // The three banner events carry no arguments, so a listener is not told which index they
    // concern.
    virtual ListenerId AddOnBannerDisplayedListener(Listener<> listener) = 0;
    virtual void RemoveOnBannerDisplayedListener(ListenerId id) = 0;
    virtual ListenerId AddOnFullscreenAdClosedListener(Listener<AdTypeEnum, bool> listener) = 0;
    virtual void RemoveOnFullscreenAdClosedListener(ListenerId id) = 0;
    virtual ListenerId AddOnBannerRemovedListener(Listener<> listener) = 0;
    virtual void RemoveOnBannerRemovedListener(ListenerId id) = 0;
    virtual ListenerId AddOnBannerFailedToDisplayListener(Listener<> listener) = 0;
    virtual void RemoveOnBannerFailedToDisplayListener(ListenerId id) = 0;
    virtual ListenerId AddOnInterstitialStatusChangedListener(Listener<bool> listener) = 0;
    virtual void RemoveOnInterstitialStatusChangedListener(ListenerId id) = 0;
    virtual ListenerId AddOnRewardedVideoStatusChangedListener(Listener<bool> listener) = 0;
    virtual void RemoveOnRewardedVideoStatusChangedListener(ListenerId id) = 0;
};

}  // namespace framework::api::advertising
