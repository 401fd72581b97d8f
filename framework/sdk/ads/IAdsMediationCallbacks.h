#pragma once

#include <string>

#include "framework/sdk/ads/AdFormat.h"

namespace framework::sdk::ads {

// What a mediation unit reports to the ads module.
class IAdsMediationCallbacks {
public:
    virtual ~IAdsMediationCallbacks() = default;

    virtual void AdDisplayed(AdFormat type, const std::string& rvPlacement) = 0;
    virtual void AdClosed(AdFormat type) = 0;
    virtual void AdStatusChanged(AdFormat type, bool availability) = 0;
    virtual void RewardedVideoReward(const std::string& rvPlacement) = 0;
};

}  // namespace framework::sdk::ads
