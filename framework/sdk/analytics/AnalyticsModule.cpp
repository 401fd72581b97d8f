/*
 * Sends events to the analytics networks behind a consent gate. ConsentUpdate records the consent,
 * and the first grant leads to Init, which builds one network from each AnalyticsSDK type found
 * and then starts them. TrackEvent checks the recorded consent on each call before it picks one
 * network or all of them; whether the event is sent or stored is then up to the network.
 */
#include "framework/sdk/analytics/AnalyticsModule.h"

#include "framework/sdk/bundle/AttributeListFinder.h"
#include "framework/sdk/bundle/ZorvLog.h"
#include "ioc/TypeName.h"

namespace framework::sdk::analytics {

using bundle::ZorvLog;
using bundle::ZorvLogLevel;

void AnalyticsModule::ConsentUpdate(bool status) {
    ZorvLog::Log(std::string("[AnalyticsModule] Consent is ") + (status ? "True" : "False") +
                     " before module Initialization.",
                 ZorvLogLevel::DEBUG);
    // Recorded before Init, so an event tracked while a network is starting already passes the
    // consent check in TrackEvent.
    SetConsentStatut(status);
    if (status && !_networksGathered) {
        Init();
    }
}

void AnalyticsModule::Init() {
    if (!_networksGathered) {
        // Set whatever the search finds, so an empty result counts as gathered too and later
        // grants do not search again.
        _networksGathered = true;
        const auto& types = bundle::AttributeListFinder::In(GetRuntime())
                                .GetAllDerivedTypes<AnalyticsSDK, engine::core::Runtime&>();
        for (const auto& type : types) {
            networks.push_back(type.create(GetRuntime()));
        }
    }
    if (networks.empty()) {
        ZorvLog::Log("[AnalyticsModule] Trying to init networks with an empty network list.",
                     ZorvLogLevel::WARNING);
        return;
    }
    // This loop stands outside the gathering block, so a direct second call of Init initialises
    // the same networks again without creating new ones.
    for (const auto& network : networks) {
        ZorvLog::Log("[AnalyticsModule] Init network " + network->ID(), ZorvLogLevel::DEBUG);
        network->Init();
    }
}

void AnalyticsModule::TrackEvent(const std::string& eventName,
                                 const bundle::EventParameters& eventParam,
                                 const std::string& specificNetwork) {
    ZorvLog::Log("[AnalyticsModule] Tracking event " + eventName, ZorvLogLevel::INFOS);
    // The parameter text is built only at the DEBUG level, which spares the string work at the
    // others.
    if (ZorvLog::level == ZorvLogLevel::DEBUG) {
        if (eventParam.empty()) {
            ZorvLog::Log("[AnalyticsModule] Event without parameters", ZorvLogLevel::INFOS);
        } else {
            std::string text;
            for (const auto& [key, value] : eventParam) {
                text += " (" + key + "," + bundle::ParameterText(value) + ") ";
            }
            ZorvLog::Log("[AnalyticsModule] Event params:" + text, ZorvLogLevel::DEBUG);
        }
    }
    // A consent withdrawn after the networks started stops the events too.
    if (!ConsentStatut()) {
        // An event refused here is dropped, not stored: it never reaches a network, so a later
        // grant does not bring it back.
        ZorvLog::Log("[AnalyticsModule] Event " + eventName +
                         " not tracked because module does not have consent.",
                     ZorvLogLevel::WARNING);
        return;
    }
    if (!specificNetwork.empty()) {
        ZorvLog::Log("[AnalyticsModule] Event have specific network: " + specificNetwork,
                     ZorvLogLevel::INFOS);
        for (const auto& entry : networks) {
            // typeid names the concrete class only when given the polymorphic object itself;
            // applied to the unique_ptr it would name the pointer type.
            AnalyticsSDK& network = *entry;
            if (network.ID() == specificNetwork) {
                ZorvLog::Log("[AnalyticsModule] Tracking event on specific network " +
                                 ioc::TypeName(typeid(network)),
                             ZorvLogLevel::INFOS);
                network.TrackEvent(eventName, eventParam);
                // The first network with the ID takes the event, and the search ends there.
                return;
            }
        }
        ZorvLog::Log("[AnalyticsModule] Didn't find specific network " + specificNetwork +
                         " in the network list.",
                     ZorvLogLevel::WARNING);
        return;
    }
    for (const auto& entry : networks) {
        AnalyticsSDK& network = *entry;
        ZorvLog::Log("[AnalyticsModule] Tracking event on network " +
                         ioc::TypeName(typeid(network)),
                     ZorvLogLevel::INFOS);
        network.TrackEvent(eventName, eventParam);
    }
}

}  // namespace framework::sdk::analytics
