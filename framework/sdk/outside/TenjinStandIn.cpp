/*
 * Passes each attribution call to OutsideServices::Record under one service name. No state is kept
 * between calls, so no order, such as OptIn before Connect, is enforced here.
 */
#include "framework/sdk/outside/TenjinStandIn.h"

#include "framework/sdk/outside/OutsideServices.h"

namespace framework::sdk::outside {

void TenjinStandIn::OptIn() {
    _services.Record(Service, "OptIn");
}

void TenjinStandIn::Connect() {
    _services.Record(Service, "Connect");
}

void TenjinStandIn::SendEvent(const std::string& eventName) {
    _services.Record(Service, "SendEvent", {{"eventName", eventName}});
}

// The form without a value leaves "eventValue" out of the record, so a reader can tell it from an
// event with an empty value.
void TenjinStandIn::SendEvent(const std::string& eventName, const std::string& eventValue) {
    _services.Record(Service, "SendEvent", {{"eventName", eventName}, {"eventValue", eventValue}});
}

void TenjinStandIn::OptOut() {
    _services.Record(Service, "OptOut");
}

}  // namespace framework::sdk::outside
