#pragma once

#include <string>

namespace framework::sdk::outside {

class OutsideServices;

// One Tenjin instance (one API key) with the operations the acquisition module calls: opt in,
// connect, send an event with or without a value, opt out. Service name "Tenjin" in the
// records, which never hold the key.
class TenjinStandIn {
public:
    static constexpr const char* Service = "Tenjin";

    explicit TenjinStandIn(OutsideServices& services) : _services(services) {}

    void OptIn();
    void Connect();
    void SendEvent(const std::string& eventName);
    void SendEvent(const std::string& eventName, const std::string& eventValue);
    void OptOut();

private:
    OutsideServices& _services;
};

}  // namespace framework::sdk::outside
