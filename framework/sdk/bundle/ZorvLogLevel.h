#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace framework::sdk::bundle {

// How much the SDK bundle logs: a line is kept when its level is at most the one set.
enum class ZorvLogLevel { ERROR = 0, WARNING = 1, INFOS = 2, DEBUG = 3 };

}  // namespace framework::sdk::bundle

namespace engine::serial {

template <>
struct EnumNames<framework::sdk::bundle::ZorvLogLevel> {
    using Level = framework::sdk::bundle::ZorvLogLevel;
    static constexpr std::array<std::pair<Level, std::string_view>, 4> values{{
        {Level::ERROR, "ERROR"},
        {Level::WARNING, "WARNING"},
        {Level::INFOS, "INFOS"},
        {Level::DEBUG, "DEBUG"},
    }};
};

}  // namespace engine::serial
