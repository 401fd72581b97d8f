#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "game/facilities/FacilityClass.h"

namespace game::facilities {

// The saved game: the money and, position by position, each definition's class and level.
struct SaveClass {
    float savedMoney = 0.0f;
    std::vector<FacilityClass> facilityLevelsKey;
    std::vector<int> facilityLevelsVal;
};

// Fields in declaration order under exactly their names.
void to_json(nlohmann::ordered_json& json, const SaveClass& save);
void from_json(const nlohmann::ordered_json& json, SaveClass& save);

}  // namespace game::facilities
