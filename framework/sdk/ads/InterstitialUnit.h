#pragma once

#include <string>

#include "framework/sdk/ads/AdFormatUnit.h"

namespace framework::sdk::ads {

// The interstitial part of a mediation unit, written against one ad network's SDK.
class InterstitialUnit : public AdFormatUnit {
public:
    virtual void RequestInterstitial(const std::string& ad_unit) = 0;
    virtual void ShowInterstitial(const std::string& ad_unit) = 0;
};

}  // namespace framework::sdk::ads
