#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace game::agents {

// Which props an agent holds. The studio's games share the list and give each value
// props of their own.
enum class ItemViewTypes : int {
    None = 0,
    Blacksmith = 1,
    HealerMix = 2,
    HealerFlask = 3,
    CookIdle = 4,
    CookRotate = 5,
    Treasure = 6,
};

}  // namespace game::agents

template <>
struct engine::serial::EnumNames<game::agents::ItemViewTypes> {
    static constexpr std::array<std::pair<game::agents::ItemViewTypes, std::string_view>, 7> values{
        {{game::agents::ItemViewTypes::None, "None"},
         {game::agents::ItemViewTypes::Blacksmith, "Blacksmith"},
         {game::agents::ItemViewTypes::HealerMix, "HealerMix"},
         {game::agents::ItemViewTypes::HealerFlask, "HealerFlask"},
         {game::agents::ItemViewTypes::CookIdle, "CookIdle"},
         {game::agents::ItemViewTypes::CookRotate, "CookRotate"},
         {game::agents::ItemViewTypes::Treasure, "Treasure"}}};
};
