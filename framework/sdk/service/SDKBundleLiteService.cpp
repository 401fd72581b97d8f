/*
 * Links the application to the SDK core: Initialize looks the core up and registers this object
 * with it, and the event calls go through the reference it stored. Initialize has to run first; as
 * long as no core has been found, events are logged as errors and dropped.
 */
#include "framework/sdk/service/SDKBundleLiteService.h"

#include "engine/core/Log.h"
#include "framework/sdk/bundle/ZorvSDKCore.h"

namespace framework::sdk::service {

void SDKBundleLiteService::Initialize() {
    _core = bundle::ZorvSDKCore::Instance();
    if (!_core) {
        engine::core::Log::Error(
            "No ZorvSDKCore in the first scene: the consent processing cannot start");
        return;
    }
    // shared_from_this needs a shared_ptr that already owns the object, which is why this runs
    // from PostConstruct and cannot move into the constructor.
    _core->SetProtocol(shared_from_this());
}

void SDKBundleLiteService::TrackEvent(const std::string& eventName,
                                      const Parameters& eventParameters, const std::string&) {
    // The reference is asked again on every event, so a missing core costs one event and an error
    // line, not a null dereference.
    if (bundle::ZorvSDKCore* core = _core.Get()) {
        core->AnalyticsTrackEvent(eventName, eventParameters, "");
    } else {
        engine::core::Log::Error("No ZorvSDKCore: the event " + eventName + " is not tracked");
    }
}

// The level, unit and bonus calls ignore their argument and only log a warning; nothing reaches
// the core.
void SDKBundleLiteService::TrackLevelAchieved(int) {
    engine::core::Log::Warning("Available in Zorv SDK");
}

void SDKBundleLiteService::TrackUnitUnlocked(int) {
    engine::core::Log::Warning("Available in Zorv SDK");
}

void SDKBundleLiteService::TrackBonusDisplayed(const std::string&) {
    engine::core::Log::Warning("Available in Zorv SDK");
}

void SDKBundleLiteService::TrackBonusClicked(const std::string&) {
    engine::core::Log::Warning("Available in Zorv SDK");
}

void SDKBundleLiteService::AcquisitionTrackEvent(const std::string& eventName,
                                                 const std::string& parameter,
                                                 const std::string& value) {
    // Wraps the pair in a one-entry map, so the check for the core lives in the map overload
    // alone.
    AcquisitionTrackEvent(eventName, {{parameter, value}});
}

void SDKBundleLiteService::AcquisitionTrackEvent(
    const std::string& eventName, const std::map<std::string, std::string>& eventParameters) {
    // The only failure forwarding can meet here is a missing core.
    if (bundle::ZorvSDKCore* core = _core.Get()) {
        core->AcquisitionTrackEvent(eventName, eventParameters);
    } else {
        engine::core::Log::Error("No internet connection");
    }
}

}  // namespace framework::sdk::service
