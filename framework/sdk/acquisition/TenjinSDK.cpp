/*
 * Drives one Tenjin instance, looked up by API key on each call, so the key is what the methods
 * share. InitSDK fills it and must run first: until it finds a non-empty key, TrackEvent and
 * OptOutSDK log an error and return without reaching Tenjin.
 */
#include "framework/sdk/acquisition/TenjinSDK.h"

#include "engine/core/Log.h"
#include "framework/sdk/bundle/ZorvLog.h"
#include "framework/sdk/outside/OutsideServices.h"
#include "framework/sdk/outside/TenjinStandIn.h"

namespace framework::sdk::acquisition {

using bundle::ZorvLog;
using bundle::ZorvLogLevel;

void TenjinSDK::InitSDK() {
    const ids::InternalIDHolder* holder = IDHolder.Get();
    // A missing holder and a missing ID both end as an empty string, the one value the guards
    // test. Running InitSDK again reads the key afresh.
    apiKey = holder != nullptr ? holder->GetID("TenjinSDK", "API Key").value_or("") : "";
    engine::core::Log::Info("DEBUG_TENJIN -> InitSDK -> Tenjin initialisation starts");
    if (apiKey.empty()) {
        ZorvLog::Log("Tenjin API Key: (null), unable to initialize SDK", ZorvLogLevel::ERROR);
        return;
    }
    outside::TenjinStandIn& tenjin = outside::OutsideServices::Of(_runtime).Tenjin(apiKey);
    tenjin.OptIn();
    tenjin.Connect();
}

void TenjinSDK::TrackEvent(const std::string& event_name,
                           const std::map<std::string, std::string>& parameters) {
    if (apiKey.empty()) {
        ZorvLog::Log("Tenjin API Key: (null), Can't send event", ZorvLogLevel::ERROR);
        return;
    }
    outside::TenjinStandIn& tenjin = outside::OutsideServices::Of(_runtime).Tenjin(apiKey);
    if (parameters.empty()) {
        tenjin.SendEvent(event_name);
    } else {
        // std::map sorts by key, so with {"b": "2", "a": "1"} the value sent is "1", whatever the
        // order of insertion.
        tenjin.SendEvent(event_name, parameters.begin()->second);
    }
    engine::core::Log::Info("DEBUG_TENJIN -> TrackEvent -> Tenjin Event " + event_name +
                            " should be send");
}

void TenjinSDK::OptOutSDK() {
    if (apiKey.empty()) {
        ZorvLog::Log("Tenjin API Key: (null), unable to update SDK Consent", ZorvLogLevel::ERROR);
        return;
    }
    outside::OutsideServices::Of(_runtime).Tenjin(apiKey).OptOut();
}

}  // namespace framework::sdk::acquisition
