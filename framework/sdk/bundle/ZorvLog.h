#pragma once

#include <string_view>

#include "framework/sdk/bundle/ZorvLogLevel.h"

namespace framework::sdk::bundle {

// The SDK bundle's logger: lines above the level set are dropped, the rest go to the engine's
// log in the bundle's format (warnings and errors on their channels, the others as information).
class ZorvLog {
public:
    // Set by the core when it starts, from its scene setting.
    static ZorvLogLevel level;

    static void Log(std::string_view source, ZorvLogLevel messageLevel);
};

}  // namespace framework::sdk::bundle
