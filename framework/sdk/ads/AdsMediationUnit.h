#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/sdk/ads/BannerPosition.h"
#include "framework/sdk/ads/BannerUnit.h"
#include "framework/sdk/ads/IAdsMediationCallbacks.h"
#include "framework/sdk/ads/InterstitialUnit.h"
#include "framework/sdk/ads/RewardedVideoUnit.h"
#include "framework/sdk/ids/InternalIDHolder.h"

namespace framework::sdk::ads {

// Base of a mediation unit: the bundle's side of one ads mediation network, found by the ads
// module among the bundle's classes. It reports through the callbacks it is initialised with.
class AdsMediationUnit {
public:
    virtual ~AdsMediationUnit() = default;

    // host runs the unit's timed routines; callbacks must outlive the unit.
    virtual void Initialize(engine::core::Behaviour& host, IAdsMediationCallbacks& pCallbacks,
                            bool consentStatus);
    // Keeps the first identifier provider it is given.
    virtual void SetIDHolder(ids::InternalIDHolder* pId_holder);
    virtual void UpdateUserConsent(bool consentStatus) = 0;
    virtual void DisplayInterstitial(const std::string& adUnit) = 0;
    virtual void DisplayRewardedVideo(const std::string& rvPlacement,
                                      const std::string& adUnit) = 0;
    virtual void DisplayBanner(BannerPosition position, const std::string& adUnit) = 0;
    virtual void RemoveBanner(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) = 0;
    virtual bool IsRewardedVideoReady(const std::string& adUnit) = 0;
    virtual bool IsBannerCreated(const std::string& adUnit) = 0;

protected:
    IAdsMediationCallbacks* callbacks = nullptr;
    std::unique_ptr<BannerUnit> bannerUnit;
    std::unique_ptr<InterstitialUnit> interstitialUnit;
    std::unique_ptr<RewardedVideoUnit> rewardedVideoUnit;
    engine::core::Ref<ids::InternalIDHolder> id_holder;
};

}  // namespace framework::sdk::ads
