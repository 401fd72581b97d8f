/*
 * Starts the SDK bundle and gives the game a single object to call. Awake claims the shared
 * instance, applies the run's overrides, creates the registered modules as child objects, sorts
 * them by class, builds the interpreter over the three main ones and finally starts the consent
 * feature. After that, the public methods hand ad and event calls to the interpreter and privacy
 * calls to the consent feature. Until those exist, requests are logged as errors and dropped, and
 * readiness questions answer false.
 */
#include "framework/sdk/bundle/ZorvSDKCore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/sdk/acquisition/AcquisitionModule.h"
#include "framework/sdk/ads/AdsMediationModule.h"
#include "framework/sdk/analytics/AnalyticsModule.h"
#include "framework/sdk/bundle/AttributeListFinder.h"
#include "framework/sdk/bundle/ModuleTemplate.h"
#include "framework/sdk/bundle/ModuleWithConsent.h"
#include "framework/sdk/bundle/SdkOverrides.h"
#include "framework/sdk/bundle/ZorvLog.h"
#include "framework/sdk/consent/IDFATrackerFeature.h"
#include "framework/sdk/consent/UserConsentFeature.h"
#include "framework/sdk/ids/InternalIDHolder.h"
#include "framework/sdk/outside/OutsideServices.h"
#include "ioc/TypeName.h"

namespace framework::sdk::bundle {

engine::core::Ref<ZorvSDKCore> ZorvSDKCore::_instance;

// Null before the first core has awoken and after it has been destroyed, so callers must test the
// result.
ZorvSDKCore* ZorvSDKCore::Instance() {
    return _instance.Get();
}

void ZorvSDKCore::Awake() {
    // A second core, for instance from a scene loaded again, destroys its own object and leaves
    // before it can change the log level, the collector or the modules of the first.
    if (_instance && _instance.Get() != this) {
        GetRuntime().Destroy(GetGameObject());
        return;
    }
    _instance = this;
    // The root is kept rather than this object, because an object survives a scene change only
    // together with its parents.
    GetRuntime().DontDestroyOnLoad(GetTransform().Root().GetGameObject());
    // The overrides must come first: the collector address is read just below and the forced law
    // at the end of this method.
    ApplyOverrides();
    ZorvLog::level = logLevel;
    outside::OutsideServices::Of(GetRuntime()).SetCollector(analyticsCollector);

    ZorvLog::Log("Core initialisation", ZorvLogLevel::INFOS);
    std::vector<ModuleTemplate*> modules;
    std::vector<ModuleWithConsent*> consentModules;
    for (const auto& type :
         AttributeListFinder::In(GetRuntime()).GetAllDerivedTypes<ModuleTemplate>()) {
        // On an active parent the module's Awake has already run when this returns, before
        // SetBundleCore below, so a module cannot use its core reference in Awake.
        ModuleTemplate& module = AttributeListFinder::CreateSceneObjectFromType(type, GetTransform());
        modules.push_back(&module);
        // Modules that need consent are collected here as well as in the full list, so one module
        // can be both a main or optional module and a consent module.
        if (auto* withConsent = dynamic_cast<ModuleWithConsent*>(&module)) {
            consentModules.push_back(withConsent);
        }
        module.SetBundleCore(this);
    }

    SortedModules sorted = SortModules(modules);
    optionalModules = std::move(sorted.optionalModules);
    // A main module that was not found is passed as null, which the interpreter accepts.
    moduleInterpreter = std::make_unique<ModuleInterpreter>(sorted.adsMediation,
                                                            sorted.acquisition, sorted.analytics);

    idfaTrackingFeature = &GetGameObject().AddComponent<consent::IDFATrackerFeature>();
    ZorvLog::Log("number of optional module = " + std::to_string(optionalModules.size()),
                 ZorvLogLevel::DEBUG);
    ZorvLog::Log("Number of ConsentModule ? " + std::to_string(consentModules.size()),
                 ZorvLogLevel::INFOS);
    auto& consent = GetGameObject().AddComponent<consent::UserConsentFeature>();
    userConsentFeature = &consent;
    // Consent starts last, when the modules have their core and the interpreter is in place, so a
    // decision passed on at once meets a bundle that is already wired up.
    consent.InitModuleList(consentModules, forceGrantConsent, forcedLaw);
}

void ZorvSDKCore::OnDestroy() {
    // A rejected second core is destroyed too, and without this test it would clear the reference
    // to the core still in use.
    if (_instance.Get() == this) {
        _instance.Reset();
    }
}

void ZorvSDKCore::ApplyOverrides() {
    const auto* overrides = GetRuntime().GetSystem<SdkOverrides>();
    if (overrides == nullptr) {
        return;
    }
    // Each setting is replaced on its own: one that was not given keeps the scene's value. With
    // only a forced law given, the endpoint and the collector stay as they were.
    geolocationEndpoint = overrides->geolocationEndpoint.value_or(geolocationEndpoint);
    forcedLaw = overrides->forcedLaw.value_or(forcedLaw);
    analyticsCollector = overrides->analyticsCollector.value_or(analyticsCollector);
}

ZorvSDKCore::SortedModules ZorvSDKCore::SortModules(const std::vector<ModuleTemplate*>& modules) {
    SortedModules sorted;
    for (ModuleTemplate* module : modules) {
        if (sorted.adsMediation != nullptr && sorted.analytics != nullptr &&
            sorted.acquisition != nullptr) {
            break;
        }
        // Dereferencing the pointer makes typeid report the object's real class. The comparison is
        // exact, so a subclass of a main module does not match and is treated as optional; the
        // match is also what makes the static casts below valid.
        const std::type_info& type = typeid(*module);
        if (type == typeid(ads::AdsMediationModule)) {
            sorted.adsMediation = static_cast<ads::AdsMediationModule*>(module);
        } else if (type == typeid(analytics::AnalyticsModule)) {
            sorted.analytics = static_cast<analytics::AnalyticsModule*>(module);
        } else if (type == typeid(acquisition::AcquisitionModule)) {
            sorted.acquisition = static_cast<acquisition::AcquisitionModule*>(module);
        } else {
            ZorvLog::Log("Optional module = " + module->Identifier(), ZorvLogLevel::DEBUG);
            ZorvLog::Log("Module class = " + module->GetGameObject().GetName() + " (" +
                             ioc::TypeName(typeid(*module)) + ")",
                         ZorvLogLevel::DEBUG);
            // The identifier is the key, so of two optional modules with the same identifier the
            // later one replaces the earlier in the map. It is read after creation, so a module
            // may set it in its Awake.
            sorted.optionalModules[module->Identifier()] = module;
        }
    }
    return sorted;
}

void ZorvSDKCore::AcquisitionTrackEvent(const std::string& event_name,
                                        const std::map<std::string, std::string>& parameter) {
    // The interpreter is built late in Awake, so a call made before then, even from a module's own
    // Awake, ends here. The event is not kept for later.
    if (!moduleInterpreter) {
        ZorvLog::Log("Can't TrackEvent with acquisition : ModuleInterpretor is null",
                     ZorvLogLevel::ERROR);
        return;
    }
    moduleInterpreter->AcquisitionTrackEvent(event_name, parameter);
}

void ZorvSDKCore::ShowInterstitial(const std::string& adUnit) {
    if (!moduleInterpreter) {
        ZorvLog::Log("Can't ShowInterstitial : ModuleInterpretor is null", ZorvLogLevel::ERROR);
        return;
    }
    moduleInterpreter->ShowInterstitial(adUnit);
}

void ZorvSDKCore::ShowRewardedVideo(const std::string& placement,
                                    const EventParameters& parameters,
                                    const std::string& adUnit) {
    if (!moduleInterpreter) {
        ZorvLog::Log("Can't ShowRewardedVideo : ModuleInterpretor is null", ZorvLogLevel::ERROR);
        return;
    }
    moduleInterpreter->ShowRewardedVideo(placement, parameters, adUnit);
}

// Passes on to the interpreter's ShowBanner; creating and showing are one request here.
void ZorvSDKCore::CreateBanner(ads::BannerPosition position, const std::string& adUnit) {
    if (!moduleInterpreter) {
        ZorvLog::Log("Can't ShowBanner : ModuleInterpretor is null", ZorvLogLevel::ERROR);
        return;
    }
    moduleInterpreter->ShowBanner(position, adUnit);
}

void ZorvSDKCore::RemoveBanner(const std::string& adUnit) {
    if (!moduleInterpreter) {
        ZorvLog::Log("Can't RemoveBanner : ModuleInterpretor is null", ZorvLogLevel::ERROR);
        return;
    }
    moduleInterpreter->RemoveBanner(adUnit);
}

// Unlike the requests, this logs nothing when the interpreter is missing: false covers both an ad
// that is not ready and a bundle that has not started.
bool ZorvSDKCore::IsInterstitialReady(const std::string& adUnit) {
    return moduleInterpreter && moduleInterpreter->IsInterstitialReady(adUnit);
}

bool ZorvSDKCore::IsRewardedVideoReady(const std::string& adUnit) {
    return moduleInterpreter && moduleInterpreter->IsRewardedVideoReady(adUnit);
}

// A delegate offered before the interpreter exists is dropped, not queued, so the caller has to
// add it again after Awake.
void ZorvSDKCore::AddRewardDelegate(const std::string& key, ads::RewardDelegate rv_delegate) {
    if (!moduleInterpreter) {
        ZorvLog::Log("Can't AddRewardDelegate : ModuleInterpretor is null", ZorvLogLevel::ERROR);
        return;
    }
    moduleInterpreter->AddRewardDelegate(key, std::move(rv_delegate));
}

void ZorvSDKCore::AnalyticsTrackEvent(const std::string& eventName,
                                      const EventParameters& eventParam,
                                      const std::string& specificNetwork) {
    if (!moduleInterpreter) {
        ZorvLog::Log("Can't TrackEvent : ModuleInterpretor is null", ZorvLogLevel::ERROR);
        return;
    }
    moduleInterpreter->AnalyticsTrackEvent(eventName, eventParam, specificNetwork);
}

void ZorvSDKCore::SetProtocol(const std::shared_ptr<consent::ConsentLawProtocol>& pProtocol) {
    // The consent feature is a separate component on this object, held by reference and not owned
    // here, so it is fetched and tested on each use.
    consent::UserConsentFeature* consent = userConsentFeature.Get();
    if (consent == nullptr) {
        ZorvLog::Log("Can't SetProtocol : UserConsentFeature is null", ZorvLogLevel::ERROR);
        return;
    }
    consent->SetProtocol(pProtocol);
}

// Needs the consent feature only, so it does not depend on the interpreter or on which modules
// were found.
void ZorvSDKCore::TriggerOptOut() {
    consent::UserConsentFeature* consent = userConsentFeature.Get();
    if (consent == nullptr) {
        ZorvLog::Log("Can't OptOut : UserConsentFeature is null", ZorvLogLevel::ERROR);
        return;
    }
    consent->TriggerOptOutPopup();
}

// The pointer is passed on without taking ownership. Null is accepted and removes the current
// callback, after which ad reports log a warning instead of reaching the game. A callback set
// before the interpreter exists is not remembered.
void ZorvSDKCore::SetBundleCallback(IBundlePublicCallback* callbacks) {
    if (!moduleInterpreter) {
        ZorvLog::Log("Can't SetBundleCallback : Module Interpreter is null", ZorvLogLevel::ERROR);
        return;
    }
    moduleInterpreter->SetBundleCallbacks(callbacks);
}

}  // namespace framework::sdk::bundle
