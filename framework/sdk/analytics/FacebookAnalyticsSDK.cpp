/*
 * Connects the analytics base to the runtime's Facebook service. Init either activates the app at
 * once or starts the service with two callbacks: OnInitComplete activates the app and sends the
 * events that TrackEvent stored in the meantime, and OnHideUnity stops and restarts game time.
 * Availability is asked of the service each time, so no flag for it is kept here.
 */
#include "framework/sdk/analytics/FacebookAnalyticsSDK.h"

#include "framework/sdk/bundle/ZorvLog.h"
#include "framework/sdk/outside/FacebookStandIn.h"
#include "framework/sdk/outside/OutsideServices.h"

namespace framework::sdk::analytics {

using bundle::ZorvLog;
using bundle::ZorvLogLevel;

FacebookAnalyticsSDK::FacebookAnalyticsSDK(engine::core::Runtime& runtime) : _runtime(runtime) {}

void FacebookAnalyticsSDK::Init() {
    outside::FacebookStandIn& facebook = outside::OutsideServices::Of(_runtime).Facebook();
    if (facebook.IsInitialized()) {
        ZorvLog::Log("[AnalyticsModule] FacebookAnalytics was already initialized, Activating App.",
                     ZorvLogLevel::INFOS);
        facebook.ActivateApp();
        return;
    }
    ZorvLog::Log("[AnalyticsModule] FacebookAnalytics-> Init", ZorvLogLevel::INFOS);
    // Both callbacks capture this, so the network must still exist when the service calls them.
    facebook.Init([this] { OnInitComplete(); },
                  [this](bool isGameShown) { OnHideUnity(isGameShown); });
}

void FacebookAnalyticsSDK::OnInitComplete() {
    outside::FacebookStandIn& facebook = outside::OutsideServices::Of(_runtime).Facebook();
    // Completion alone does not prove success, so the state is asked again. On failure the stored
    // events stay in the store.
    if (!facebook.IsInitialized()) {
        ZorvLog::Log("[AnalyticsModule] Failed to initialize the Facebook SDK",
                     ZorvLogLevel::WARNING);
        return;
    }
    ZorvLog::Log("[AnalyticsModule] FB is Initialized, Activating FB", ZorvLogLevel::INFOS);
    facebook.ActivateApp();
    if (!storedEvent.empty()) {
        TrackStoreEvents();
    }
}

void FacebookAnalyticsSDK::OnHideUnity(bool isGameShown) {
    const float scale = isGameShown ? 1.0f : 0.0f;
    _runtime.GetTime().SetTimeScale(scale);
    ZorvLog::Log(std::string("[AnalyticsModule] Facebook set the time scale to ") +
                     (isGameShown ? "1" : "0"),
                 ZorvLogLevel::DEBUG);
}

void FacebookAnalyticsSDK::LogEvent(const std::string& eventName,
                                    const bundle::EventParameters& eventParam) {
    ZorvLog::Log("[AnalyticsModule] Facebook-> LogEvent " + eventName +
                     (eventParam.empty() ? " without params." : " with params."),
                 ZorvLogLevel::DEBUG);
    outside::OutsideServices::Of(_runtime).Facebook().LogAppEvent(eventName, eventParam);
}

// The base TrackEvent calls this for each event: true sends the event straight to LogEvent, false
// puts it in the store.
bool FacebookAnalyticsSDK::CheckIfNetworkAvailable() {
    const bool available = outside::OutsideServices::Of(_runtime).Facebook().IsInitialized();
    ZorvLog::Log(std::string("[AnalyticsModule] Facebook checking if network available: ") +
                     (available ? "True" : "False"),
                 ZorvLogLevel::DEBUG);
    return available;
}

}  // namespace framework::sdk::analytics
