#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace game::economy {

// What a hide rule does with its object: hide it once any of its facilities is bought, or
// show or hide it once all of them have reached level 2.
enum class HideConfiguration : int {
    JustHide = 0,
    EnableWhenReachLevel = 1,
    DisableWhenReachLevel = 2,
};

}  // namespace game::economy

// Authored data may name the values as well as give their integers.
template <>
struct engine::serial::EnumNames<game::economy::HideConfiguration> {
    static constexpr std::array<std::pair<game::economy::HideConfiguration, std::string_view>, 3>
        values{
            {{game::economy::HideConfiguration::JustHide, "JustHide"},
             {game::economy::HideConfiguration::EnableWhenReachLevel, "EnableWhenReachLevel"},
             {game::economy::HideConfiguration::DisableWhenReachLevel, "DisableWhenReachLevel"}}};
};
