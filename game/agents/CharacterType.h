/*
 * Defines the character list as fixed integers and pairs each with its name for the engine's
 * enum-name lookup. The enum and the table are separate lists that the compiler does not compare,
 * so adding, renaming or removing a character means editing both. Looks refer to these values
 * through ViewStruct, whose Type field is a CharacterType.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace game::agents {

// Which character an agent's skin shows. The studio's games share the list; a game
// gives looks to the values it uses.
enum class CharacterType : int {
    // Being zero, this is what a value-initialised CharacterType holds, and ViewStruct also names
    // it as its default, so an entry whose type was left unset counts as this character.
    barista_01 = 0,
    cacao_roaster_01 = 1,
    coffee_roaster_01 = 2,
    engineer_dry_01 = 3,
    engineer_ferment_01 = 4,
    engineer_grinding_01 = 5,
    engineer_milling_01 = 6,
    engineer_process_01 = 7,
    femaleworker_01 = 8,
    femaleworker_02 = 9,
    guest_01 = 10,
    guest_02 = 11,
    maleworker_01 = 12,
    maleworker_02 = 13,
    nursery_01 = 14,
    packman_01 = 15,
    storiging_01 = 16,
    blacksmith = 17,
    cook = 18,
    countrywoman = 19,
    elder = 20,
    guard = 21,
    healer = 22,
    knight = 23,
    melee = 24,
    ranger = 25,
    robinhood = 26,
    rustic_01 = 27,
    // The values run from 0 to 28 without gaps, which makes 29 enumerators, the size given to the
    // table below.
    rustic_02 = 28,
};

}  // namespace game::agents

// Stands outside game::agents because a template of engine::serial cannot be specialised from
// inside an unrelated namespace. It shares the enum's header so that code using the enum sees the
// specialisation before it looks up a name.
template <>
struct engine::serial::EnumNames<game::agents::CharacterType> {
    // The size is written out: a 30th row without raising it fails to compile, but a missing row
    // compiles and leaves a last pair of value 0 and an empty name.
    static constexpr std::array<std::pair<game::agents::CharacterType, std::string_view>, 29>
        values{{{game::agents::CharacterType::barista_01, "barista_01"},
                {game::agents::CharacterType::cacao_roaster_01, "cacao_roaster_01"},
                {game::agents::CharacterType::coffee_roaster_01, "coffee_roaster_01"},
                {game::agents::CharacterType::engineer_dry_01, "engineer_dry_01"},
                {game::agents::CharacterType::engineer_ferment_01, "engineer_ferment_01"},
                {game::agents::CharacterType::engineer_grinding_01, "engineer_grinding_01"},
                {game::agents::CharacterType::engineer_milling_01, "engineer_milling_01"},
                {game::agents::CharacterType::engineer_process_01, "engineer_process_01"},
                {game::agents::CharacterType::femaleworker_01, "femaleworker_01"},
                {game::agents::CharacterType::femaleworker_02, "femaleworker_02"},
                {game::agents::CharacterType::guest_01, "guest_01"},
                {game::agents::CharacterType::guest_02, "guest_02"},
                {game::agents::CharacterType::maleworker_01, "maleworker_01"},
                {game::agents::CharacterType::maleworker_02, "maleworker_02"},
                {game::agents::CharacterType::nursery_01, "nursery_01"},
                {game::agents::CharacterType::packman_01, "packman_01"},
                {game::agents::CharacterType::storiging_01, "storiging_01"},
                {game::agents::CharacterType::blacksmith, "blacksmith"},
                {game::agents::CharacterType::cook, "cook"},
                {game::agents::CharacterType::countrywoman, "countrywoman"},
                {game::agents::CharacterType::elder, "elder"},
                {game::agents::CharacterType::guard, "guard"},
                {game::agents::CharacterType::healer, "healer"},
                {game::agents::CharacterType::knight, "knight"},
                {game::agents::CharacterType::melee, "melee"},
                {game::agents::CharacterType::ranger, "ranger"},
                {game::agents::CharacterType::robinhood, "robinhood"},
                {game::agents::CharacterType::rustic_01, "rustic_01"},
                {game::agents::CharacterType::rustic_02, "rustic_02"}}};
};
