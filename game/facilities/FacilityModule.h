#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace game::economy {

// Which part of the depot a facility belongs to; stored and saved as its integer value.
enum class FacilityModule : int {
    NoModule = 0,
    RedBus = 1,
    BlueBus = 2,
    YellowBus = 3,
    RedStop = 4,
    BlueStop = 5,
    YellowStop = 6,
    ChargingStation = 7,
    Office = 8,
    Garage = 9,
    RedBus_2 = 10,
    BlueBus_2 = 11,
    YellowBus_2 = 12,
};

}  // namespace game::economy

// Authored data may name the values as well as give their integers.
template <>
struct engine::serial::EnumNames<game::economy::FacilityModule> {
    static constexpr std::array<std::pair<game::economy::FacilityModule, std::string_view>, 13>
        values{{{game::economy::FacilityModule::NoModule, "NoModule"},
                {game::economy::FacilityModule::RedBus, "RedBus"},
                {game::economy::FacilityModule::BlueBus, "BlueBus"},
                {game::economy::FacilityModule::YellowBus, "YellowBus"},
                {game::economy::FacilityModule::RedStop, "RedStop"},
                {game::economy::FacilityModule::BlueStop, "BlueStop"},
                {game::economy::FacilityModule::YellowStop, "YellowStop"},
                {game::economy::FacilityModule::ChargingStation, "ChargingStation"},
                {game::economy::FacilityModule::Office, "Office"},
                {game::economy::FacilityModule::Garage, "Garage"},
                {game::economy::FacilityModule::RedBus_2, "RedBus_2"},
                {game::economy::FacilityModule::BlueBus_2, "BlueBus_2"},
                {game::economy::FacilityModule::YellowBus_2, "YellowBus_2"}}};
};
