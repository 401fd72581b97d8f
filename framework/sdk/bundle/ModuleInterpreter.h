#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "framework/sdk/ads/BannerPosition.h"
#include "framework/sdk/ads/IAdsMediationModuleCallbacks.h"
#include "framework/sdk/ads/RewardDelegate.h"
#include "framework/sdk/bundle/EventParameters.h"

namespace framework::sdk::ads {
class AdsMediationModule;
}
namespace framework::sdk::analytics {
class AnalyticsModule;
}
namespace framework::sdk::acquisition {
class AcquisitionModule;
}

namespace framework::sdk::bundle {

class IBundlePublicCallback;

// Routes the core's calls to the three main modules (each may be missing), and the ads
// module's reports to the game's public callback, sending the ad-display analytics events on
// the way.
class ModuleInterpreter final : public ads::IAdsMediationModuleCallbacks {
public:
    static constexpr const char* RV_SHOWN_EVENT = "ad_rewarded_shown";
    static constexpr const char* INTER_SHOWN_EVENT = "ad_interstitial_shown";
    static constexpr const char* BANNER_SHOWN_EVENT = "ad_banner_shown";
    static constexpr const char* PLACEMENT_PARAMETER = "placement";

    enum class AnalyticsEvents { RV_SHOWN = 0, INTER_SHOWN = 1, BANNER_SHOWN = 2 };

    // Becomes the ads module's callbacks when there is one.
    ModuleInterpreter(ads::AdsMediationModule* adsMediation,
                      acquisition::AcquisitionModule* acquisition,
                      analytics::AnalyticsModule* analytics);

    void AcquisitionTrackEvent(const std::string& event_name,
                               const std::map<std::string, std::string>& parameter);
    void ShowInterstitial(const std::string& adUnit);
    void ShowRewardedVideo(const std::string& placement, const EventParameters& parameters,
                           const std::string& adUnit);
    void ShowBanner(ads::BannerPosition position, const std::string& adUnit);
    void RemoveBanner(const std::string& adUnit);
    bool IsInterstitialReady(const std::string& adUnit);
    bool IsRewardedVideoReady(const std::string& adUnit);
    void AddRewardDelegate(const std::string& key, ads::RewardDelegate rv_delegate);
    void AnalyticsTrackEvent(const std::string& eventName, const EventParameters& eventParam,
                             const std::string& specificNetwork);
    // Borrowed: the game keeps it alive while it is set, or sets another.
    void SetBundleCallbacks(IBundlePublicCallback* callback) { publicCallback = callback; }

    void TrackInterstitialEventWithAcquisition();
    void TrackRewardedVideoEventWithAcquisition(const std::string& placement);
    void TrackBannerEventWithAcquisition();
    void TrackInterstitialEventWithAnalytics();
    void TrackRewardedVideoEventWithAnalytics(const std::string& placement);
    void TrackBannerEventWithAnalytics();

    void FullscreenAdDisplayed(ads::AdFormat type, const std::string& rvPLacement) override;
    void BannerDisplayed() override;
    void FullscreenAdClosed(ads::AdFormat type) override;
    void BannerRemoved() override;
    void BannerFailedToDisplay() override;
    void InterstitialStatusChanged(bool availability) override;
    void RewardedVideoStatusChanged(bool availability) override;

private:
    // The public callback, or null after logging that none is set.
    IBundlePublicCallback* PublicCallback() const;

    engine::core::Ref<ads::AdsMediationModule> adsMediationRef;
    engine::core::Ref<acquisition::AcquisitionModule> acquisitionRef;
    engine::core::Ref<analytics::AnalyticsModule> analyticsRef;
    IBundlePublicCallback* publicCallback = nullptr;
};

}  // namespace framework::sdk::bundle
