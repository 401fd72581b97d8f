#pragma once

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
