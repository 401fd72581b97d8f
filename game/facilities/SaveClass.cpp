#include "game/facilities/SaveClass.h"

namespace game::facilities {

void from_json(const nlohmann::ordered_json& json, SaveClass& save) {
    json.at("savedMoney").get_to(save.savedMoney);
    json.at("facilityLevelsKey").get_to(save.facilityLevelsKey);
    json.at("facilityLevelsVal").get_to(save.facilityLevelsVal);
}

}  // namespace game::facilities
