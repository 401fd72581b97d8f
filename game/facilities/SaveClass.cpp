#include "game/facilities/SaveClass.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(number));
}

}  // namespace

void from_json(const nlohmann::ordered_json& json, SaveClass& save) {
    save.savedMoney = ToFloat(json.at("savedMoney").get<double>());
    json.at("facilityLevelsKey").get_to(save.facilityLevelsKey);
    json.at("facilityLevelsVal").get_to(save.facilityLevelsVal);
}

}  // namespace game::facilities
