#include "game/facilities/SaveClass.h"

namespace game::facilities {

void to_json(nlohmann::ordered_json& json, const SaveClass& save) {
    json = nlohmann::ordered_json::object();
    json["savedMoney"] = save.savedMoney;
    json["facilityLevelsKey"] = save.facilityLevelsKey;
    json["facilityLevelsVal"] = save.facilityLevelsVal;
}

void from_json(const nlohmann::ordered_json& json, SaveClass& save) {
    json.at("savedMoney").get_to(save.savedMoney);
    json.at("facilityLevelsKey").get_to(save.facilityLevelsKey);
    json.at("facilityLevelsVal").get_to(save.facilityLevelsVal);
}

}  // namespace game::facilities
