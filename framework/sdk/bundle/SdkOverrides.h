#pragma once

#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "framework/sdk/bundle/LawBehaviour.h"

namespace framework::sdk::bundle {

// Settings of the core given for one run (the command line's SDK options), which take the
// place of the scene's values when the core starts.
class SdkOverrides final : public engine::core::RuntimeSystem {
public:
    // scheme://host[:port] of the privacy-law endpoint.
    std::optional<std::string> geolocationEndpoint;
    std::optional<LawBehaviour> forcedLaw;
    // Where the outside-service stand-ins post their records.
    std::optional<std::string> analyticsCollector;
};

}  // namespace framework::sdk::bundle
