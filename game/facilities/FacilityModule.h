/*
 * Numbers the depot's modules and gives the serializer a name for each number. The integers end up
 * in saves and authored data, so an existing value must keep its number and a new one needs an
 * unused number.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace game::facilities {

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
    // The second buses continue the numbering after Garage instead of sitting beside the first
    // ones, which leaves the earlier numbers unchanged.
    RedBus_2 = 10,
    BlueBus_2 = 11,
    YellowBus_2 = 12,
};

}  // namespace game::facilities

// Authored data may name the values as well as give their integers.
template <>
struct engine::serial::EnumNames<game::facilities::FacilityModule> {
    // The size is written by hand and has to grow with the enum. Too many entries fail to compile,
    // but too few compile and leave trailing pairs of NoModule with an empty name.
    static constexpr std::array<std::pair<game::facilities::FacilityModule, std::string_view>, 13>
        values{{{game::facilities::FacilityModule::NoModule, "NoModule"},
                {game::facilities::FacilityModule::RedBus, "RedBus"},
                {game::facilities::FacilityModule::BlueBus, "BlueBus"},
                {game::facilities::FacilityModule::YellowBus, "YellowBus"},
                {game::facilities::FacilityModule::RedStop, "RedStop"},
                {game::facilities::FacilityModule::BlueStop, "BlueStop"},
                {game::facilities::FacilityModule::YellowStop, "YellowStop"},
                {game::facilities::FacilityModule::ChargingStation, "ChargingStation"},
                {game::facilities::FacilityModule::Office, "Office"},
                {game::facilities::FacilityModule::Garage, "Garage"},
                {game::facilities::FacilityModule::RedBus_2, "RedBus_2"},
                {game::facilities::FacilityModule::BlueBus_2, "BlueBus_2"},
                {game::facilities::FacilityModule::YellowBus_2, "YellowBus_2"}}};
};
