/*
 * Defines the four ways of choosing a position and the names the engine's enum-name lookup gives
 * them.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace game::agents {

// How a task chooses the next of its positions.
enum class TaskType : int {
    // Zero, so a value-initialised TaskType means Parallel.
    Parallel = 0,
    Linear = 1,
    Queue = 2,
    Jump = 3,
};

}  // namespace game::agents

template <>
struct engine::serial::EnumNames<game::agents::TaskType> {
    // One row per enumerator, 0 to 3.
    static constexpr std::array<std::pair<game::agents::TaskType, std::string_view>, 4> values{
        {{game::agents::TaskType::Parallel, "Parallel"},
         {game::agents::TaskType::Linear, "Linear"},
         {game::agents::TaskType::Queue, "Queue"},
         {game::agents::TaskType::Jump, "Jump"}}};
};
