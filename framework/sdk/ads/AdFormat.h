#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace framework::sdk::ads {

// The kinds of ads: interstitial, rewarded video and banner; log lines print their names.
enum class AdFormat { INTER = 0, RV = 1, BANNER = 2 };

}  // namespace framework::sdk::ads

namespace engine::serial {

template <>
struct EnumNames<framework::sdk::ads::AdFormat> {
    using Format = framework::sdk::ads::AdFormat;
    static constexpr std::array<std::pair<Format, std::string_view>, 3> values{{
        {Format::INTER, "INTER"},
        {Format::RV, "RV"},
        {Format::BANNER, "BANNER"},
    }};
};

}  // namespace engine::serial
