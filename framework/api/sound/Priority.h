#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace framework::api::sound {

// A voice's importance on the engine's voice priority scale: 0 most important, 256 least.
enum class Priority { Music = 0, High = 64, Default = 128, Low = 192, Spam = 256 };

}  // namespace framework::api::sound

namespace engine::serial {

template <>
struct EnumNames<framework::api::sound::Priority> {
    using Priority = framework::api::sound::Priority;
    static constexpr std::array<std::pair<Priority, std::string_view>, 5> values{{
        {Priority::Music, "Music"},
        {Priority::High, "High"},
        {Priority::Default, "Default"},
        {Priority::Low, "Low"},
        {Priority::Spam, "Spam"},
    }};
};

}  // namespace engine::serial
