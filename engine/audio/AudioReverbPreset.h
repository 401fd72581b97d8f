/*
 * Lists the reverb presets and pairs each with its text name for engine::serial. The enum and the
 * name table are separate lists kept in step by hand, so a preset that is added, renamed or
 * removed in one must be changed in the other as well.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace engine::audio {

// The reverb presets a voice's reverb filter can start from; User means its own settings.
enum class AudioReverbPreset {
    // Has the value 0, so a value-initialised preset is Off.
    Off,
    Generic,
    PaddedCell,
    Room,
    Bathroom,
    Livingroom,
    Stoneroom,
    Auditorium,
    Concerthall,
    Cave,
    Arena,
    Hangar,
    CarpetedHallway,
    Hallway,
    StoneCorridor,
    Alley,
    Forest,
    City,
    Mountains,
    Quarry,
    Plain,
    ParkingLot,
    SewerPipe,
    Underwater,
    Drugged,
    Dizzy,
    Psychotic,
    User,
};

}  // namespace engine::audio

namespace engine::serial {

// Must be declared before any code that would instantiate EnumNames for this enum.
template <>
struct EnumNames<audio::AudioReverbPreset> {
    using P = audio::AudioReverbPreset;
    // The 28 rows cover the values 0 to 27. A count below the number of rows does not compile; one
    // above it adds rows that pair Off with an empty name.
    static constexpr std::array<std::pair<P, std::string_view>, 28> values{{
        {P::Off, "Off"},
        {P::Generic, "Generic"},
        {P::PaddedCell, "PaddedCell"},
        {P::Room, "Room"},
        {P::Bathroom, "Bathroom"},
        {P::Livingroom, "Livingroom"},
        {P::Stoneroom, "Stoneroom"},
        {P::Auditorium, "Auditorium"},
        {P::Concerthall, "Concerthall"},
        {P::Cave, "Cave"},
        {P::Arena, "Arena"},
        {P::Hangar, "Hangar"},
        {P::CarpetedHallway, "CarpetedHallway"},
        {P::Hallway, "Hallway"},
        {P::StoneCorridor, "StoneCorridor"},
        {P::Alley, "Alley"},
        {P::Forest, "Forest"},
        {P::City, "City"},
        {P::Mountains, "Mountains"},
        {P::Quarry, "Quarry"},
        {P::Plain, "Plain"},
        {P::ParkingLot, "ParkingLot"},
        {P::SewerPipe, "SewerPipe"},
        {P::Underwater, "Underwater"},
        {P::Drugged, "Drugged"},
        {P::Dizzy, "Dizzy"},
        {P::Psychotic, "Psychotic"},
        {P::User, "User"},
    }};
};

}  // namespace engine::serial
