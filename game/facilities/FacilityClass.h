#pragma once

#include <nlohmann/json.hpp>

#include "game/facilities/FacilityModule.h"
#include "game/facilities/FacilityType.h"

namespace game::facilities {

// The identity of a facility. Each definition owns one FacilityClass object and that object is
// the facility: lookups and comparisons go by its address, never by the three values, so two
// definitions with equal values remain two facilities. There is deliberately no operator==.
struct FacilityClass {
    FacilityModule module = FacilityModule::NoModule;
    FacilityType type = FacilityType::NoColor;
    int index = 0;

    template <class V>
    void VisitFields(V& v) {
        v("module", module);
        v("type", type);
        v("index", index);
    }
};

// True when both name the same facility object.
inline bool IsSameFacility(const FacilityClass& a, const FacilityClass& b) {
    return &a == &b;
}

// {"module": int, "type": int, "index": int}, in that order; for any JSON type, as saved records
// are written.
template <class Json>
void to_json(Json& json, const FacilityClass& facilityClass) {
    json = Json::object();
    json["module"] = static_cast<int>(facilityClass.module);
    json["type"] = static_cast<int>(facilityClass.type);
    json["index"] = facilityClass.index;
}
void from_json(const nlohmann::ordered_json& json, FacilityClass& facilityClass);

}  // namespace game::facilities
