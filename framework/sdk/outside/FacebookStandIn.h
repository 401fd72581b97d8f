#pragma once

#include <functional>
#include <string>

#include "framework/sdk/bundle/EventParameters.h"

namespace framework::sdk::outside {

class OutsideServices;

// The Facebook SDK's operations the analytics module calls: the initialised flag, initialise
// (done at once on this platform), activate the app and log an app event. Service name
// "FacebookAnalytics" in the records.
class FacebookStandIn {
public:
    static constexpr const char* Service = "FacebookAnalytics";

    explicit FacebookStandIn(OutsideServices& services) : _services(services) {}

    bool IsInitialized();
    // onHideUnity would hear the SDK showing a screen of its own over the game; this
    // platform's SDK has none, so it is never called.
    void Init(const std::function<void()>& onInitComplete,
              const std::function<void(bool isGameShown)>& onHideUnity);
    void ActivateApp();
    void LogAppEvent(const std::string& logEvent, const bundle::EventParameters& parameters);

private:
    OutsideServices& _services;
    bool _initialized = false;
};

}  // namespace framework::sdk::outside
