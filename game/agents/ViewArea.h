#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace game::agents {

// Where a look of a character variety belongs.
enum class ViewArea : int {
    Default = 0,
};

}  // namespace game::agents

template <>
struct engine::serial::EnumNames<game::agents::ViewArea> {
    static constexpr std::array<std::pair<game::agents::ViewArea, std::string_view>, 1> values{
        {{game::agents::ViewArea::Default, "Default"}}};
};
