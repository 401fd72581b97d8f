#pragma once

#include <string>

#include "engine/core/Runtime.h"
#include "framework/sdk/analytics/AnalyticsSDK.h"

namespace framework::sdk::analytics {

// The Facebook network ("Facebook"): initialises the Facebook SDK, activates the app and logs
// app events, through the platform's stand-in of the SDK.
class FacebookAnalyticsSDK final : public AnalyticsSDK {
public:
    explicit FacebookAnalyticsSDK(engine::core::Runtime& runtime);

    std::string ID() const override { return "Facebook"; }
    void Init() override;
    void LogEvent(const std::string& eventName,
                  const bundle::EventParameters& eventParam) override;
    bool CheckIfNetworkAvailable() override;

    // The SDK's completion of its initialisation; the events stored meanwhile go out after
    // the app is activated.
    void OnInitComplete();
    // The SDK showing a screen of its own (false) or giving the game back (true).
    void OnHideUnity(bool isGameShown);

private:
    engine::core::Runtime& _runtime;
};

}  // namespace framework::sdk::analytics
