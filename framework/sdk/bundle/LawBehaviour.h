#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace framework::sdk::bundle {

// The privacy law the core's setting forces for trying the popups; DEFAULT forces none.
enum class LawBehaviour { DEFAULT = 0, GDPR = 1, CCPA = 2 };

}  // namespace framework::sdk::bundle

namespace engine::serial {

template <>
struct EnumNames<framework::sdk::bundle::LawBehaviour> {
    using Law = framework::sdk::bundle::LawBehaviour;
    static constexpr std::array<std::pair<Law, std::string_view>, 3> values{{
        {Law::DEFAULT, "DEFAULT"},
        {Law::GDPR, "GDPR"},
        {Law::CCPA, "CCPA"},
    }};
};

}  // namespace engine::serial
