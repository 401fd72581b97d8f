#pragma once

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
