#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace game::economy {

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

}  // namespace game::economy

// Authored data may name the values as well as give their integers.
template <>
struct engine::serial::EnumNames<game::economy::FacilityType> {
    static constexpr std::array<std::pair<game::economy::FacilityType, std::string_view>, 10>
        values{{{game::economy::FacilityType::NoColor, "NoColor"},
                {game::economy::FacilityType::Seat, "Seat"},
                {game::economy::FacilityType::StopBuild, "StopBuild"},
                {game::economy::FacilityType::Bench, "Bench"},
                {game::economy::FacilityType::ChillRoom, "ChillRoom"},
                {game::economy::FacilityType::Toilet, "Toilet"},
                {game::economy::FacilityType::Office, "Office"},
                {game::economy::FacilityType::ChargingStation, "ChargingStation"},
                {game::economy::FacilityType::Brush, "Brush"},
                {game::economy::FacilityType::Lift, "Lift"}}};
};
