#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace game::facilities {

// What kind of facility it is within its module; stored and saved as its integer value.
enum class FacilityType : int {
    NoColor = 0,
    Seat = 1,
    StopBuild = 2,
    Bench = 3,
    ChillRoom = 4,
    Toilet = 5,
    Office = 6,
    ChargingStation = 7,
    Brush = 8,
    Lift = 9,
};

}  // namespace game::facilities

// Authored data may name the values as well as give their integers.
template <>
struct engine::serial::EnumNames<game::facilities::FacilityType> {
    static constexpr std::array<std::pair<game::facilities::FacilityType, std::string_view>, 10>
        values{{{game::facilities::FacilityType::NoColor, "NoColor"},
                {game::facilities::FacilityType::Seat, "Seat"},
                {game::facilities::FacilityType::StopBuild, "StopBuild"},
                {game::facilities::FacilityType::Bench, "Bench"},
                {game::facilities::FacilityType::ChillRoom, "ChillRoom"},
                {game::facilities::FacilityType::Toilet, "Toilet"},
                {game::facilities::FacilityType::Office, "Office"},
                {game::facilities::FacilityType::ChargingStation, "ChargingStation"},
                {game::facilities::FacilityType::Brush, "Brush"},
                {game::facilities::FacilityType::Lift, "Lift"}}};
};
