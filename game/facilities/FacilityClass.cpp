/*
 * Reads the three identity values of a facility from JSON; a missing key, or text for a number,
 * throws.
 */
#include "game/facilities/FacilityClass.h"

namespace game::facilities {

void from_json(const nlohmann::ordered_json& json, FacilityClass& facilityClass) {
    facilityClass.module = static_cast<FacilityModule>(json.at("module").get<int>());
    facilityClass.type = static_cast<FacilityType>(json.at("type").get<int>());
    facilityClass.index = json.at("index").get<int>();
}

}  // namespace game::facilities
