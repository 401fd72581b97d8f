#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace framework::api::sound {

// How a music track loops: not at all, whole, or between its loop points.
enum class LoopMode { NoLooping = 0, Looping = 1, LoopWithLoopPoints = 2 };

}  // namespace framework::api::sound

namespace engine::serial {

template <>
struct EnumNames<framework::api::sound::LoopMode> {
    using LoopMode = framework::api::sound::LoopMode;
    static constexpr std::array<std::pair<LoopMode, std::string_view>, 3> values{{
        {LoopMode::NoLooping, "NoLooping"},
        {LoopMode::Looping, "Looping"},
        {LoopMode::LoopWithLoopPoints, "LoopWithLoopPoints"},
    }};
};

}  // namespace engine::serial
