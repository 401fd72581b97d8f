#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace framework::save::testing {

// A save record shaped like the game's: money and parallel lists of facility names and levels.
struct SaveTestRecord {
    float savedMoney = 0;
    std::vector<std::string> facilityLevelsKey;
    std::vector<int> facilityLevelsVal;

    bool operator==(const SaveTestRecord&) const = default;
};

template <class Json>
void to_json(Json& json, const SaveTestRecord& record) {
    json["savedMoney"] = record.savedMoney;
    json["facilityLevelsKey"] = record.facilityLevelsKey;
    json["facilityLevelsVal"] = record.facilityLevelsVal;
}

template <class Json>
void from_json(const Json& json, SaveTestRecord& record) {
    json.at("savedMoney").get_to(record.savedMoney);
    json.at("facilityLevelsKey").get_to(record.facilityLevelsKey);
    json.at("facilityLevelsVal").get_to(record.facilityLevelsVal);
}

}  // namespace framework::save::testing
