/*
 * Chooses between sending an event now and keeping it for later. TrackEvent asks the network
 * whether it is available and calls LogEvent or StoreEvent. Nothing here empties the store by
 * itself, so the derived network has to call TrackStoreEvents once it is ready.
 */
#include "framework/sdk/analytics/AnalyticsSDK.h"

#include "framework/sdk/bundle/ZorvLog.h"

namespace framework::sdk::analytics {

using bundle::ZorvLog;
using bundle::ZorvLogLevel;

void AnalyticsSDK::StoreEvent(const std::string& eventName,
                              const bundle::EventParameters& parameters) {
    storedEvent.emplace_back(eventName, parameters);
}

void AnalyticsSDK::TrackStoreEvents() {
    ZorvLog::Log("[AnalyticsModule] Tracking Stored Events for network " + ID(),
                 ZorvLogLevel::DEBUG);
    // Taken first: an event the network logs may be stored again if it is not available.
    const auto events = std::exchange(storedEvent, {});
    // Walking the local list also keeps the loop valid if LogEvent leads to an append to
    // storedEvent.
    for (const auto& [name, parameters] : events) {
        LogEvent(name, parameters);
    }
}

void AnalyticsSDK::TrackEvent(const std::string& eventName,
                              const bundle::EventParameters& eventParam) {
    if (CheckIfNetworkAvailable()) {
        LogEvent(eventName, eventParam);
        return;
    }
    ZorvLog::Log("[AnalyticsModule] StoreEvent " + eventName + " for network " + ID(),
                 ZorvLogLevel::DEBUG);
    StoreEvent(eventName, eventParam);
}

}  // namespace framework::sdk::analytics
