#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/sdk/ads/BannerPosition.h"
#include "framework/sdk/ads/RewardDelegate.h"
#include "framework/sdk/bundle/EventParameters.h"
#include "framework/sdk/bundle/LawBehaviour.h"
#include "framework/sdk/bundle/ModuleInterpreter.h"
#include "framework/sdk/bundle/ZorvLogLevel.h"

namespace framework::sdk::consent {
class ConsentLawProtocol;
class IDFATrackerFeature;
class UserConsentFeature;
}  // namespace framework::sdk::consent
namespace framework::sdk::ids {
class InternalIDHolder;
}

namespace framework::sdk::bundle {

class IBundlePublicCallback;
class ModuleTemplate;
class ModuleWithConsent;

// The SDK bundle's one persistent component, placed in the first scene: when it is created it
// makes the bundle's modules (in the order the class finder has them), the interpreter that
// routes to the three main ones, the tracking-authorization component and the consent manager.
// Everything the game asks of the bundle goes through its operations.
class ZorvSDKCore : public engine::core::Behaviour {
public:
    // The modules sorted for the interpreter: the three main ones (each may be missing) and
    // the others by identifier.
    struct SortedModules {
        ads::AdsMediationModule* adsMediation = nullptr;
        analytics::AnalyticsModule* analytics = nullptr;
        acquisition::AcquisitionModule* acquisition = nullptr;
        std::map<std::string, ModuleTemplate*> optionalModules;
    };

    // The live core, or null before the first one is created.
    static ZorvSDKCore* Instance();

    void AcquisitionTrackEvent(const std::string& event_name,
                               const std::map<std::string, std::string>& parameter);
    void ShowInterstitial(const std::string& adUnit);
    void ShowRewardedVideo(const std::string& placement, const EventParameters& parameters,
                           const std::string& adUnit);
    void CreateBanner(ads::BannerPosition position, const std::string& adUnit);
    void RemoveBanner(const std::string& adUnit);
    bool IsInterstitialReady(const std::string& adUnit);
    bool IsRewardedVideoReady(const std::string& adUnit);
    void AddRewardDelegate(const std::string& key, ads::RewardDelegate rv_delegate);
    void AnalyticsTrackEvent(const std::string& eventName, const EventParameters& eventParam,
                             const std::string& specificNetwork);
    // Stores the protocol in the consent manager and runs its consent processing. The
    // manager holds it weakly: it ends with its owner.
    void SetProtocol(const std::shared_ptr<consent::ConsentLawProtocol>& pProtocol);
    void TriggerOptOut();
    // Borrowed, as ModuleInterpreter::SetBundleCallbacks.
    void SetBundleCallback(IBundlePublicCallback* callbacks);

    // Walks the modules in order until the three main slots are filled; every other module
    // is optional (logged at DEBUG).
    static SortedModules SortModules(const std::vector<ModuleTemplate*>& modules);

    ids::InternalIDHolder* IDHolder() const { return iDHolder.Get(); }
    // The privacy-law endpoint's scheme://host[:port], as set in the scene or for the run.
    const std::string& GeolocationEndpoint() const { return geolocationEndpoint; }
    const std::map<std::string, ModuleTemplate*>& OptionalModules() const {
        return optionalModules;
    }

    template <class V>
    void VisitFields(V& v) {
        v("iDHolder", iDHolder);
        v("logLevel", logLevel);
        v("forceGrantConsent", forceGrantConsent);
        v("forcedLaw", forcedLaw);
        v("geolocationEndpoint", geolocationEndpoint);
        v("analyticsCollector", analyticsCollector);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The run's overrides of the scene's settings.
    void ApplyOverrides();

    static engine::core::Ref<ZorvSDKCore> _instance;

    engine::core::Ref<ids::InternalIDHolder> iDHolder;
    ZorvLogLevel logLevel = ZorvLogLevel::INFOS;
    bool forceGrantConsent = true;
    LawBehaviour forcedLaw = LawBehaviour::DEFAULT;
    std::string geolocationEndpoint;
    std::string analyticsCollector;

    engine::core::Ref<consent::UserConsentFeature> userConsentFeature;
    engine::core::Ref<consent::IDFATrackerFeature> idfaTrackingFeature;
    std::unique_ptr<ModuleInterpreter> moduleInterpreter;
    std::map<std::string, ModuleTemplate*> optionalModules;
};

}  // namespace framework::sdk::bundle
