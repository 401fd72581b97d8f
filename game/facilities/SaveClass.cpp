#include "game/facilities/SaveClass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace game::facilities {

namespace {

// The float a saved number reads as. Numbers a float cannot hold read as infinity, which the
// money setter clamps with a warning; the plain conversion would be undefined there.
float ToFloat(double number) {
    constexpr double largest = std::numeric_limits<float>::max();
    // Up to half a step above the largest float, a number still rounds to it.
    constexpr double roundsToLargest = largest + 0x1p103;
    if (std::fabs(number) < roundsToLargest) {
        return static_cast<float>(std::clamp(number, -largest, largest));
    }
    constexpr float infinity = std::numeric_limits<float>::infinity();
    return number > 0.0 ? infinity : -infinity;
}

// A saved level as an int. A number an int cannot hold stops at the nearest end (the game data
// model then clamps it into the facility's levels, with a warning); a fraction counts as the
// level below it, with a warning. Anything but a number does not convert.
int ToLevel(const nlohmann::ordered_json& value) {
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        return static_cast<int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), highest));
    }
    if (value.is_number_integer()) {
        return static_cast<int>(
            std::clamp<std::int64_t>(value.get<std::int64_t>(), lowest, highest));
    }
    if (!value.is_number()) {
        throw std::invalid_argument("a saved level is " + value.dump() + ", not a number");
    }
    const double number = value.get<double>();
    const int level = static_cast<int>(std::clamp<double>(std::floor(number), lowest, highest));
    if (std::floor(number) != number) {
        engine::core::Log::Warning("GameDataModel: the saved level " + value.dump() +
                                   " is not a whole number; it counts as " + std::to_string(level));
    }
    return level;
}

}  // namespace

void from_json(const nlohmann::ordered_json& json, SaveClass& save) {
    save.savedMoney = ToFloat(json.at("savedMoney").get<double>());
    json.at("facilityLevelsKey").get_to(save.facilityLevelsKey);
    const auto& levels = json.at("facilityLevelsVal");
    if (!levels.is_array()) {
        throw std::invalid_argument("facilityLevelsVal is not an array");
    }
    save.facilityLevelsVal.clear();
    for (const auto& level : levels) {
        save.facilityLevelsVal.push_back(ToLevel(level));
    }
}

}  // namespace game::facilities
