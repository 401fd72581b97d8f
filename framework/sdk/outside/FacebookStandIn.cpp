/*
 * Turns each analytics call into one record handed to OutsideServices. The only state kept is the
 * initialised flag, which the first Init sets and nothing clears.
 */
#include "framework/sdk/outside/FacebookStandIn.h"

#include "framework/sdk/outside/OutsideServices.h"

namespace framework::sdk::outside {

bool FacebookStandIn::IsInitialized() {
    _services.Record(Service, "IsInitialized", {{"initialized", _initialized}});
    return _initialized;
}

void FacebookStandIn::Init(const std::function<void()>& onInitComplete,
                           const std::function<void(bool isGameShown)>&) {
    _services.Record(Service, "Init");
    // Set before the callback runs, so a callback that asks IsInitialized already gets true.
    _initialized = true;
    if (onInitComplete) {
        onInitComplete();
    }
}

void FacebookStandIn::ActivateApp() {
    _services.Record(Service, "ActivateApp");
}

void FacebookStandIn::LogAppEvent(const std::string& logEvent,
                                  const bundle::EventParameters& parameters) {
    // Starting from an object makes an event without parameters record {} and not null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [name, value] : parameters) {
        values[name] = bundle::ParameterJson(value);
    }
    _services.Record(Service, "LogAppEvent",
                     {{"logEvent", logEvent}, {"valueToSum", nullptr}, {"parameters", values}});
}

}  // namespace framework::sdk::outside
