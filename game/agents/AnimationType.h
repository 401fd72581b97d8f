#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace game::agents {

// An animation an agent holds for the whole of a task; the values are animator hashes.
enum class AnimationType : int {
    None = 0,
    Idle = 2081823275,
    WalkLoaded = 112,
};

}  // namespace game::agents

template <>
struct engine::serial::EnumNames<game::agents::AnimationType> {
    static constexpr std::array<std::pair<game::agents::AnimationType, std::string_view>, 3> values{
        {{game::agents::AnimationType::None, "None"},
         {game::agents::AnimationType::Idle, "Idle"},
         {game::agents::AnimationType::WalkLoaded, "WalkLoaded"}}};
};
