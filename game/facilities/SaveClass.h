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

// Fields in declaration order under exactly their names. Written for any JSON type, so that the
// save service writes the money in its short float form.
template <class Json>
void to_json(Json& json, const SaveClass& save) {
    json = Json::object();
    json["savedMoney"] = save.savedMoney;
    json["facilityLevelsKey"] = save.facilityLevelsKey;
    json["facilityLevelsVal"] = save.facilityLevelsVal;
}
void from_json(const nlohmann::ordered_json& json, SaveClass& save);

}  // namespace game::facilities
