#pragma once

#include <string>

#include "framework/sdk/ads/AdFormatUnit.h"

namespace framework::sdk::ads {

// The rewarded-video part of a mediation unit, written against one ad network's SDK.
class RewardedVideoUnit : public AdFormatUnit {
public:
    virtual void RequestRewardedVideo(const std::string& ad_unit) = 0;
    virtual void ShowRewardedVideo(const std::string& ad_unit) = 0;
};

}  // namespace framework::sdk::ads
