#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace game::depot {

// The step of the circuit a bus is on; it chooses what the route controller does when the bus
// stands at its target.
enum class PartOfPath : int32_t {
    AtStart = 0,
    ToUnload = 1,
    ToWash = 2,
    ToElevator = 3,
    ToColorCharge = 4,
    ToCharge = 5,
    StopsQueue = 6,
    ToStops = 7,
    FromStopsToExit = 8,
    ToExit = 9,
};

}  // namespace game::depot

// Logs, traces and the state report name the steps; authored data may too.
template <>
struct engine::serial::EnumNames<game::depot::PartOfPath> {
    static constexpr std::array<std::pair<game::depot::PartOfPath, std::string_view>, 10> values{
        {{game::depot::PartOfPath::AtStart, "AtStart"},
         {game::depot::PartOfPath::ToUnload, "ToUnload"},
         {game::depot::PartOfPath::ToWash, "ToWash"},
         {game::depot::PartOfPath::ToElevator, "ToElevator"},
         {game::depot::PartOfPath::ToColorCharge, "ToColorCharge"},
         {game::depot::PartOfPath::ToCharge, "ToCharge"},
         {game::depot::PartOfPath::StopsQueue, "StopsQueue"},
         {game::depot::PartOfPath::ToStops, "ToStops"},
         {game::depot::PartOfPath::FromStopsToExit, "FromStopsToExit"},
         {game::depot::PartOfPath::ToExit, "ToExit"}}};
};
