#pragma once

#include <string>
#include <string_view>

#include "framework/sdk/bundle/ZorvLogLevel.h"

namespace framework::sdk::bundle {

// The line format of the bundle's log: "[ZorvLog - WARNING] " followed by the text.
class ZorvLogFormat {
public:
    static std::string FormatTextForLogLevel(std::string_view source, ZorvLogLevel level);
};

}  // namespace framework::sdk::bundle
