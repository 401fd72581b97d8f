/*
 * Carries ad events from AdsMediationModule to the object set with SetAdsMediationModuleCallback;
 * while none is set, the module logs a warning instead.
 */
#pragma once

#include <string>

#include "framework/sdk/ads/AdFormat.h"

namespace framework::sdk::ads {

// How the ads module reports to the module interpreter.
class IAdsMediationModuleCallbacks {
public:
    virtual ~IAdsMediationModuleCallbacks() = default;

    // The module calls this for INTER and RV, with an empty placement for INTER.
    virtual void FullscreenAdDisplayed(AdFormat type, const std::string& rvPLacement) = 0;
    virtual void BannerDisplayed() = 0;
    virtual void FullscreenAdClosed(AdFormat type) = 0;
    virtual void BannerRemoved() = 0;
    virtual void BannerFailedToDisplay() = 0;
    virtual void InterstitialStatusChanged(bool availability) = 0;
    virtual void RewardedVideoStatusChanged(bool availability) = 0;
};

}  // namespace framework::sdk::ads
