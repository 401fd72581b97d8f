/*
 * Passes the game's ad requests down to one mediation unit, and the unit's reports back up to the
 * registered callbacks and reward functions. Awake creates the unit, Start hands it the identifier
 * provider, and the first ConsentUpdate initialises it with this module as both host and report
 * target. Rewarded videos join the two directions: ShowRewardedVideo stores parameters under the
 * placement, and RewardedVideoReward takes them out again for the function registered under the
 * same name.
 */
#include "framework/sdk/ads/AdsMediationModule.h"

#include "framework/sdk/bundle/AttributeListFinder.h"
#include "framework/sdk/bundle/ZorvLog.h"
#include "framework/sdk/bundle/ZorvSDKCore.h"

namespace framework::sdk::ads {

namespace {

using bundle::ZorvLog;
using bundle::ZorvLogLevel;

std::string Name(AdFormat format) {
    return std::string(engine::serial::EnumName(format));
}

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void AdsMediationModule::Awake() {
    SetIdentifier("AdsMediationModule");
    const auto& units = bundle::AttributeListFinder::In(GetRuntime()).GetAllDerivedTypes<AdsMediationUnit>();
    if (units.empty()) {
        ZorvLog::Log("No ads mediation SDK detected", ZorvLogLevel::WARNING);
        return;
    }
    ZorvLog::Log("At least one ads mediation SDK detected, number of mediation = " +
                     std::to_string(units.size()),
                 ZorvLogLevel::DEBUG);
    ZorvLog::Log("Found " + units.front().fullName + ", instantiating it", ZorvLogLevel::DEBUG);
    // Only the first entry is instantiated; further ones are counted in the log and otherwise
    // ignored. With no entries unit stays null, which the request methods check before use.
    unit = units.front().create();
}

void AdsMediationModule::Start() {
    // AddRewardDelegate or ShowRewardedVideo may already have created these maps, so they are made
    // only when absent; an unconditional emplace would drop the entries.
    if (!rewardDelegates) {
        rewardDelegates.emplace();
    }
    if (!currentRewardedParameters) {
        currentRewardedParameters.emplace();
    }
    if (unit && core) {
        unit->SetIDHolder(core->IDHolder());
    }
}

void AdsMediationModule::ConsentUpdate(bool status) {
    SetConsentStatut(status);
    if (!unit) {
        return;
    }
    // The unit hears the consent value before its first Initialize, and again on each later
    // update.
    unit->UpdateUserConsent(status);
    // A refusal initialises the unit as well, with status false. After that isInit limits further
    // updates to UpdateUserConsent.
    if (!isInit) {
        // Consent can arrive before Start has run, so the provider is passed here too; the base
        // unit ignores it if it already holds one.
        unit->SetIDHolder(core ? core->IDHolder() : nullptr);
        unit->Initialize(*this, *this, status);
        isInit = true;
    }
}

void AdsMediationModule::ShowInterstitial(const std::string& adUnit) {
    if (!unit) {
        ZorvLog::Log("No Ads Mediation Unit found. Can't show interstitial", ZorvLogLevel::WARNING);
        return;
    }
    ZorvLog::Log("Final Ad Unit for Inter = " + adUnit, ZorvLogLevel::DEBUG);
    unit->DisplayInterstitial(adUnit);
}

void AdsMediationModule::ShowRewardedVideo(const std::string& rvPlacement,
                                           const bundle::EventParameters& parameters,
                                           const std::string& adUnit) {
    if (!unit) {
        ZorvLog::Log("No Ads Mediation Unit found. Can't show rewarded video",
                     ZorvLogLevel::WARNING);
        return;
    }
    // The parameters are stored before the unit is asked to display, so a reward reported during
    // that call already finds them. A second request for the same placement replaces the earlier
    // parameters.
    if (!currentRewardedParameters) {
        currentRewardedParameters.emplace();
    }
    (*currentRewardedParameters)[rvPlacement] = parameters;
    ZorvLog::Log("Final Ad Unit for RV = " + adUnit, ZorvLogLevel::DEBUG);
    unit->DisplayRewardedVideo(rvPlacement, adUnit);
}

void AdsMediationModule::ShowBanner(BannerPosition position, const std::string& adUnit) {
    if (!unit) {
        ZorvLog::Log("No Ads Mediation Unit found. Can't show banner", ZorvLogLevel::WARNING);
        return;
    }
    ZorvLog::Log("Final Ad Unit for Banner = " + adUnit, ZorvLogLevel::DEBUG);
    unit->DisplayBanner(position, adUnit);
}

void AdsMediationModule::RemoveBanner(const std::string& adUnit) {
    if (!unit) {
        ZorvLog::Log("No Ads Mediation Unit found. Can't remove banner", ZorvLogLevel::WARNING);
        return;
    }
    ZorvLog::Log("Final Ad Unit for Banner = " + adUnit, ZorvLogLevel::DEBUG);
    // The unit is asked to remove only a banner that it reports as created for this ad unit.
    if (!unit->IsBannerCreated(adUnit)) {
        ZorvLog::Log("No banner created. RemoveBanner not called", ZorvLogLevel::INFOS);
        return;
    }
    ZorvLog::Log("There is a banner created. RemoveBanner called", ZorvLogLevel::DEBUG);
    unit->RemoveBanner(adUnit);
}

bool AdsMediationModule::IsInterstitialReady(const std::string& adUnit) {
    if (!unit) {
        ZorvLog::Log("No Ads Mediation Unit found. Can't check if Inter is ready",
                     ZorvLogLevel::WARNING);
        return false;
    }
    ZorvLog::Log("Checking if Interstitial is ready for ad unit " + adUnit, ZorvLogLevel::DEBUG);
    return unit->IsInterstitialReady(adUnit);
}

bool AdsMediationModule::IsRewardedVideoReady(const std::string& adUnit) {
    if (!unit) {
        ZorvLog::Log("No Ads Mediation Unit found. Can't check if RV is ready",
                     ZorvLogLevel::WARNING);
        return false;
    }
    ZorvLog::Log("Checking if RewardedVideo is ready for ad unit " + adUnit, ZorvLogLevel::DEBUG);
    return unit->IsRewardedVideoReady(adUnit);
}

// A later registration under the same key replaces the earlier function. An empty function is
// stored too, and RewardedVideoReward skips it.
void AdsMediationModule::AddRewardDelegate(const std::string& key, RewardDelegate rv_delegate) {
    ZorvLog::Log("Add " + key + " in RewardDelegate list", ZorvLogLevel::DEBUG);
    if (!rewardDelegates) {
        ZorvLog::Log("RewardDelegates list not set. creating it", ZorvLogLevel::WARNING);
        rewardDelegates.emplace();
    }
    (*rewardDelegates)[key] = std::move(rv_delegate);
}

IAdsMediationModuleCallbacks* AdsMediationModule::Callbacks(const char* missingWarning) const {
    if (callbacks == nullptr) {
        ZorvLog::Log(missingWarning, ZorvLogLevel::WARNING);
    }
    return callbacks;
}

void AdsMediationModule::AdDisplayed(AdFormat type, const std::string& rvPlacement) {
    IAdsMediationModuleCallbacks* target =
        Callbacks("IAdsMediationCallback not set. Can't notify the ad display");
    if (target == nullptr) {
        return;
    }
    switch (type) {
        case AdFormat::BANNER:
            target->BannerDisplayed();
            break;
        case AdFormat::RV:
            target->FullscreenAdDisplayed(AdFormat::RV, rvPlacement);
            break;
        case AdFormat::INTER:
            // The placement belongs to rewarded videos, so whatever the unit passed for an
            // interstitial is dropped.
            target->FullscreenAdDisplayed(AdFormat::INTER, "");
            break;
    }
    ZorvLog::Log("AdFormat " + Name(type) + " displayed", ZorvLogLevel::INFOS);
}

void AdsMediationModule::AdClosed(AdFormat type) {
    IAdsMediationModuleCallbacks* target =
        Callbacks("IAdsMediationCallback not set. Can't notify the ad closure");
    if (target == nullptr) {
        return;
    }
    if (type == AdFormat::BANNER) {
        target->BannerRemoved();
    } else {
        target->FullscreenAdClosed(type);
    }
    ZorvLog::Log("AdFormat " + Name(type) + " closed", ZorvLogLevel::INFOS);
}

void AdsMediationModule::AdStatusChanged(AdFormat type, bool availability) {
    IAdsMediationModuleCallbacks* target = Callbacks(
        "IAdsMediationCallback not set. Can't notify the ad availability status changes");
    if (target == nullptr) {
        return;
    }
    switch (type) {
        case AdFormat::INTER:
            target->InterstitialStatusChanged(availability);
            break;
        case AdFormat::RV:
            target->RewardedVideoStatusChanged(availability);
            break;
        case AdFormat::BANNER:
            // Banners have no availability callback: false is reported as a failed display, while
            // true reaches only the log below.
            if (!availability) {
                target->BannerFailedToDisplay();
            }
            break;
    }
    ZorvLog::Log("Ad availability for " + Name(type) + " (changed to " + TrueFalse(availability),
                 ZorvLogLevel::INFOS);
}

void AdsMediationModule::RewardedVideoReward(const std::string& rvPlacement) {
    if (!currentRewardedParameters) {
        ZorvLog::Log("Reward Parameters Dictionary not set.", ZorvLogLevel::WARNING);
        if (rewardDelegates) {
            return;
        }
    }
    // Past this check both maps exist: the branch above returns when only the parameters are
    // missing, and this one when the functions are, so the lookups below can dereference them.
    if (!rewardDelegates) {
        ZorvLog::Log("RewardDelegates list not set. Can't check RewardDelegate " + rvPlacement,
                     ZorvLogLevel::WARNING);
        return;
    }
    const auto reward = rewardDelegates->find(rvPlacement);
    if (reward == rewardDelegates->end() || !reward->second) {
        return;
    }
    const auto stored = currentRewardedParameters->find(rvPlacement);
    // A placement that was not asked for through ShowRewardedVideo still gives its reward, with
    // empty parameters.
    if (stored == currentRewardedParameters->end()) {
        reward->second({});
        return;
    }
    // The key stays: a second reward without a new request gets no parameters.
    const bundle::EventParameters parameters = std::exchange(stored->second, {});
    // The function may itself call ShowRewardedVideo for the same placement. As the entry was
    // emptied before this call, the parameters stored then survive for the next reward, and the
    // local copy in use here is not touched.
    reward->second(parameters);
}

}  // namespace framework::sdk::ads
