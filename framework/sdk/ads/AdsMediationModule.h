#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/sdk/ads/AdsMediationUnit.h"
#include "framework/sdk/ads/BannerPosition.h"
#include "framework/sdk/ads/IAdsMediationCallbacks.h"
#include "framework/sdk/ads/IAdsMediationModuleCallbacks.h"
#include "framework/sdk/ads/RewardDelegate.h"
#include "framework/sdk/bundle/EventParameters.h"
#include "framework/sdk/bundle/ModuleWithConsent.h"

namespace framework::sdk::ads {

// The consent module "AdsMediationModule": interstitials, rewarded videos and banners through
// the first mediation unit among the bundle's classes, whose reports it turns into the
// interpreter's callbacks. Rewards go to the reward function the game registered for the
// placement, with the parameters given when the video was asked for. Without a unit (as in
// this build) every request ends in a warning.
class AdsMediationModule : public bundle::ModuleWithConsent, public IAdsMediationCallbacks {
public:
    void ShowInterstitial(const std::string& adUnit);
    void ShowRewardedVideo(const std::string& rvPlacement, const bundle::EventParameters& parameters,
                           const std::string& adUnit);
    void ShowBanner(BannerPosition position, const std::string& adUnit);
    void RemoveBanner(const std::string& adUnit);
    bool IsInterstitialReady(const std::string& adUnit);
    bool IsRewardedVideoReady(const std::string& adUnit);
    void AddRewardDelegate(const std::string& key, RewardDelegate rv_delegate);
    // Borrowed: the interpreter, which the core keeps as long as its modules.
    void SetAdsMediationModuleCallback(IAdsMediationModuleCallbacks* pCallbacks) {
        callbacks = pCallbacks;
    }

    void ConsentUpdate(bool status) override;

    void AdDisplayed(AdFormat type, const std::string& rvPlacement) override;
    void AdClosed(AdFormat type) override;
    void AdStatusChanged(AdFormat type, bool availability) override;
    void RewardedVideoReward(const std::string& rvPlacement) override;

protected:
    void Awake() override;
    void Start() override;

private:
    // The callbacks, or null after logging the warning.
    IAdsMediationModuleCallbacks* Callbacks(const char* missingWarning) const;

    IAdsMediationModuleCallbacks* callbacks = nullptr;
    std::unique_ptr<AdsMediationUnit> unit;
    std::optional<std::map<std::string, RewardDelegate>> rewardDelegates;
    std::optional<std::map<std::string, bundle::EventParameters>> currentRewardedParameters;
    bool isInit = false;
};

}  // namespace framework::sdk::ads
