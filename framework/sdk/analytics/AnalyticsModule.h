#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/sdk/analytics/AnalyticsSDK.h"
#include "framework/sdk/bundle/EventParameters.h"
#include "framework/sdk/bundle/ModuleWithConsent.h"

namespace framework::sdk::analytics {

// The consent module "Analytics": named events with parameters to every analytics network of
// the bundle (or to one named network). The networks are made and initialised at the first
// consent granted, once per run; while the consent is not granted no event goes anywhere.
class AnalyticsModule : public bundle::ModuleWithConsent {
public:
    std::string Identifier() const override { return "Analytics"; }

    void ConsentUpdate(bool status) override;
    // Gathers and initialises the networks.
    void Init();
    // specificNetwork is a network's ID, or empty for all of them.
    void TrackEvent(const std::string& eventName, const bundle::EventParameters& eventParam,
                    const std::string& specificNetwork);

    const std::vector<std::unique_ptr<AnalyticsSDK>>& Networks() const { return networks; }

protected:
    // The identifier is fixed.
    void SetIdentifier(std::string) override {}

private:
    std::vector<std::unique_ptr<AnalyticsSDK>> networks;
    bool _networksGathered = false;
};

}  // namespace framework::sdk::analytics
