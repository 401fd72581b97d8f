#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace framework::api::sound {

// How a sound fades when it starts and when it stops.
enum class FadeMode { None = 0, FadeIn = 1, FadeOut = 2, FadeInAndOut = 3 };

}  // namespace framework::api::sound

namespace engine::serial {

template <>
struct EnumNames<framework::api::sound::FadeMode> {
    using FadeMode = framework::api::sound::FadeMode;
    static constexpr std::array<std::pair<FadeMode, std::string_view>, 4> values{{
        {FadeMode::None, "None"},
        {FadeMode::FadeIn, "FadeIn"},
        {FadeMode::FadeOut, "FadeOut"},
        {FadeMode::FadeInAndOut, "FadeInAndOut"},
    }};
};

}  // namespace engine::serial
