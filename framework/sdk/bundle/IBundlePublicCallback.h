#pragma once

#include "framework/sdk/ads/AdFormat.h"

namespace framework::sdk::bundle {

// What the game implements to hear about ads: displays, closures, banner changes and the
// availability of interstitials and rewarded videos.
class IBundlePublicCallback {
public:
    virtual ~IBundlePublicCallback() = default;

    virtual void FullscreenAdDisplayed(ads::AdFormat type) = 0;
    virtual void BannerDisplayed() = 0;
    virtual void FullscreenAdClosed(ads::AdFormat type) = 0;
    virtual void BannerRemoved() = 0;
    virtual void BannerFailedToDisplay() = 0;
    virtual void InterstitialStatusChanged(bool availibility) = 0;
    virtual void RewardedVideoStatusChanged(bool availibility) = 0;
};

}  // namespace framework::sdk::bundle
