#pragma once

#include <string>

#include "framework/sdk/ads/AdFormatUnit.h"
#include "framework/sdk/ads/BannerPosition.h"

namespace framework::sdk::ads {

// The banner part of a mediation unit, written against one ad network's SDK.
class BannerUnit : public AdFormatUnit {
public:
    virtual void ShowBanner(BannerPosition position, const std::string& adUnit) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;
};

}  // namespace framework::sdk::ads
