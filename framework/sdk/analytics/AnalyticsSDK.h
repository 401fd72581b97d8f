#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/sdk/bundle/EventParameters.h"

namespace framework::sdk::analytics {

// Base of an analytics network: events go to the network at once while it is available, and
// wait in order in its store until TrackStoreEvents otherwise.
class AnalyticsSDK {
public:
    virtual ~AnalyticsSDK() = default;

    virtual std::string ID() const = 0;
    virtual void Init() = 0;
    virtual void StoreEvent(const std::string& eventName,
                            const bundle::EventParameters& parameters);
    // Sends the stored events in the order they came and empties the store.
    virtual void TrackStoreEvents();
    virtual void TrackEvent(const std::string& eventName,
                            const bundle::EventParameters& eventParam);
    virtual void LogEvent(const std::string& eventName,
                          const bundle::EventParameters& eventParam) = 0;
    virtual bool CheckIfNetworkAvailable() = 0;

    const std::vector<std::pair<std::string, bundle::EventParameters>>& StoredEvents() const {
        return storedEvent;
    }

protected:
    std::vector<std::pair<std::string, bundle::EventParameters>> storedEvent;
};

}  // namespace framework::sdk::analytics
