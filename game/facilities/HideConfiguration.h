#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace game::facilities {

// What a hide rule does with its object: hide it once any of its facilities is bought, or
// show or hide it once all of them have reached level 2.
enum class HideConfiguration : int {
    JustHide = 0,
    EnableWhenReachLevel = 1,
    DisableWhenReachLevel = 2,
};

}  // namespace game::facilities

// Authored data may name the values as well as give their integers.
template <>
struct engine::serial::EnumNames<game::facilities::HideConfiguration> {
    static constexpr std::array<std::pair<game::facilities::HideConfiguration, std::string_view>, 3>
        values{{{game::facilities::HideConfiguration::JustHide, "JustHide"},
                {game::facilities::HideConfiguration::EnableWhenReachLevel, "EnableWhenReachLevel"},
                {game::facilities::HideConfiguration::DisableWhenReachLevel,
                 "DisableWhenReachLevel"}}};
};
