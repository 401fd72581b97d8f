/*
 * Stands between the core and the ads, acquisition and analytics modules, with traffic in both
 * directions. Requests from the core go down to the module concerned, if it is there. Reports from
 * the ads module come back up through the callback overrides, where a display first becomes an
 * analytics event and is then passed to the game's callback. The constructor makes the link for
 * those reports, while the game's callback is set separately and may be missing.
 */
#include "framework/sdk/bundle/ModuleInterpreter.h"

#include "framework/sdk/acquisition/AcquisitionModule.h"
#include "framework/sdk/ads/AdsMediationModule.h"
#include "framework/sdk/analytics/AnalyticsModule.h"
#include "framework/sdk/bundle/IBundlePublicCallback.h"
#include "framework/sdk/bundle/ZorvLog.h"

namespace framework::sdk::bundle {

ModuleInterpreter::ModuleInterpreter(ads::AdsMediationModule* adsMediation,
                                     acquisition::AcquisitionModule* acquisition,
                                     analytics::AnalyticsModule* analytics)
    : adsMediationRef(adsMediation), acquisitionRef(acquisition), analyticsRef(analytics) {
    ZorvLog::Log("ModuleInterpreter initialization", ZorvLogLevel::INFOS);
    if (adsMediation != nullptr) {
        // From here on the ads module has this object's address, so the interpreter has to stay
        // alive for as long as the module may report to it.
        adsMediation->SetAdsMediationModuleCallback(this);
    }
}

// Without an acquisition module the event is dropped without a log line, unlike the ad requests
// below, which log an error.
void ModuleInterpreter::AcquisitionTrackEvent(
    const std::string& event_name, const std::map<std::string, std::string>& parameter) {
    if (auto* acquisition = acquisitionRef.Get()) {
        acquisition->TrackEvent(event_name, parameter);
    }
}

void ModuleInterpreter::ShowInterstitial(const std::string& adUnit) {
    // The reference is read afresh on each call and tested before use, so a missing module costs
    // an error line and the request, not a crash.
    if (auto* ads = adsMediationRef.Get()) {
        ads->ShowInterstitial(adUnit);
    } else {
        ZorvLog::Log("Can't ShowIntersitital : Ads Mediation Module is null", ZorvLogLevel::ERROR);
    }
}

void ModuleInterpreter::ShowRewardedVideo(const std::string& placement,
                                          const EventParameters& parameters,
                                          const std::string& adUnit) {
    if (auto* ads = adsMediationRef.Get()) {
        ads->ShowRewardedVideo(placement, parameters, adUnit);
    } else {
        ZorvLog::Log("Can't ShowRewardedVideo : Ads Mediation Module is null",
                     ZorvLogLevel::ERROR);
    }
}

void ModuleInterpreter::ShowBanner(ads::BannerPosition position, const std::string& adUnit) {
    if (auto* ads = adsMediationRef.Get()) {
        ads->ShowBanner(position, adUnit);
    } else {
        ZorvLog::Log("Can't Banner : Ads Mediation Module is null", ZorvLogLevel::ERROR);
    }
}

void ModuleInterpreter::RemoveBanner(const std::string& adUnit) {
    if (auto* ads = adsMediationRef.Get()) {
        ads->RemoveBanner(adUnit);
    } else {
        ZorvLog::Log("Can't remove Banner : Ads Mediation Module is null", ZorvLogLevel::ERROR);
    }
}

// A missing ads module simply means not ready. Nothing is logged, so a caller may ask repeatedly
// without filling the log.
bool ModuleInterpreter::IsInterstitialReady(const std::string& adUnit) {
    auto* ads = adsMediationRef.Get();
    return ads != nullptr && ads->IsInterstitialReady(adUnit);
}

bool ModuleInterpreter::IsRewardedVideoReady(const std::string& adUnit) {
    auto* ads = adsMediationRef.Get();
    return ads != nullptr && ads->IsRewardedVideoReady(adUnit);
}

void ModuleInterpreter::AddRewardDelegate(const std::string& key,
                                          ads::RewardDelegate rv_delegate) {
    if (auto* ads = adsMediationRef.Get()) {
        // The delegate was taken by value, so it can be moved on to the module without another
        // copy.
        ads->AddRewardDelegate(key, std::move(rv_delegate));
    } else {
        ZorvLog::Log("Can't AddRewardedDelegate : Ads Mediation Module is null",
                     ZorvLogLevel::ERROR);
    }
}

// Like acquisition events, analytics events vanish silently when their module is missing. The
// network name is passed through untouched for the module to interpret.
void ModuleInterpreter::AnalyticsTrackEvent(const std::string& eventName,
                                            const EventParameters& eventParam,
                                            const std::string& specificNetwork) {
    if (auto* analytics = analyticsRef.Get()) {
        analytics->TrackEvent(eventName, eventParam, specificNetwork);
    }
}

// The display reports further down send analytics events only; an acquisition event goes out when
// one of these three methods is called directly.
void ModuleInterpreter::TrackInterstitialEventWithAcquisition() {
    AcquisitionTrackEvent(INTER_SHOWN_EVENT, {});
}

// The placement is not sent to acquisition.
void ModuleInterpreter::TrackRewardedVideoEventWithAcquisition(const std::string&) {
    AcquisitionTrackEvent(RV_SHOWN_EVENT, {});
}

void ModuleInterpreter::TrackBannerEventWithAcquisition() {
    AcquisitionTrackEvent(BANNER_SHOWN_EVENT, {});
}

void ModuleInterpreter::TrackInterstitialEventWithAnalytics() {
    AnalyticsTrackEvent(INTER_SHOWN_EVENT, {}, "");
}

void ModuleInterpreter::TrackRewardedVideoEventWithAnalytics(const std::string& placement) {
    // The placement is stored in the parameter map as a std::string, one of the types that
    // ParameterText recognises, so it is written out as it is.
    AnalyticsTrackEvent(RV_SHOWN_EVENT, {{PLACEMENT_PARAMETER, placement}}, "");
}

void ModuleInterpreter::TrackBannerEventWithAnalytics() {
    AnalyticsTrackEvent(BANNER_SHOWN_EVENT, {}, "");
}

// The callers below fetch the callback once and test the result, so each report that finds none
// set logs one warning and goes no further.
IBundlePublicCallback* ModuleInterpreter::PublicCallback() const {
    if (publicCallback == nullptr) {
        ZorvLog::Log("Can't call IBundlePublicCallback : use SetBundleCallbacks() to get ads "
                     "callbacks",
                     ZorvLogLevel::WARNING);
    }
    return publicCallback;
}

// The event is sent before the callback is looked up, so the display is counted even when the game
// has set no callback. The placement matters for rewarded videos only; for an interstitial or a
// banner it is ignored.
void ModuleInterpreter::FullscreenAdDisplayed(ads::AdFormat type, const std::string& rvPLacement) {
    switch (type) {
        case ads::AdFormat::INTER:
            TrackInterstitialEventWithAnalytics();
            break;
        case ads::AdFormat::RV:
            TrackRewardedVideoEventWithAnalytics(rvPLacement);
            break;
        case ads::AdFormat::BANNER:
            TrackBannerEventWithAnalytics();
            break;
    }
    if (IBundlePublicCallback* callback = PublicCallback()) {
        callback->FullscreenAdDisplayed(type);
    }
}

// Sends the same event as a BANNER type passed to FullscreenAdDisplayed, so reporting one display
// through both methods would count it twice.
void ModuleInterpreter::BannerDisplayed() {
    TrackBannerEventWithAnalytics();
    if (IBundlePublicCallback* callback = PublicCallback()) {
        callback->BannerDisplayed();
    }
}

// Closures, removals, failures and availability changes are only forwarded to the game; no
// analytics event is sent for them.
void ModuleInterpreter::FullscreenAdClosed(ads::AdFormat type) {
    if (IBundlePublicCallback* callback = PublicCallback()) {
        callback->FullscreenAdClosed(type);
    }
}

void ModuleInterpreter::BannerRemoved() {
    if (IBundlePublicCallback* callback = PublicCallback()) {
        callback->BannerRemoved();
    }
}

void ModuleInterpreter::BannerFailedToDisplay() {
    if (IBundlePublicCallback* callback = PublicCallback()) {
        callback->BannerFailedToDisplay();
    }
}

void ModuleInterpreter::InterstitialStatusChanged(bool availability) {
    if (IBundlePublicCallback* callback = PublicCallback()) {
        callback->InterstitialStatusChanged(availability);
    }
}

void ModuleInterpreter::RewardedVideoStatusChanged(bool availability) {
    if (IBundlePublicCallback* callback = PublicCallback()) {
        callback->RewardedVideoStatusChanged(availability);
    }
}

}  // namespace framework::sdk::bundle
