#pragma once

#include <memory>
#include <string>

#include "game/facilities/FacilityClass.h"

namespace game::facilities {

// The authored definition of one facility, a data asset under the resource folder
// "Facilities". Its facilityClass member is the facility's identity for the whole game.
struct FacilityScriptable {
    FacilityClass facilityClass;
    std::string FacilityName;
    std::string Description;
    std::string ModuleTitle;
    float PassiveEarn = 1.0f;
    float PassiveEarnFactor = 0.15f;
    float BuyCost = 500.0f;
    float UpgradeCost = 50.0f;
    float UpgradeCostFactor = 1.15f;
    int CurrentLevel = 0;
    int MaxLevel = 20;
    // The resource path of the icon shown in the popup and its facility list.
    std::string MainImage;
    // The master facility that gates this one, or none.
    std::shared_ptr<const FacilityScriptable> masterScriptable;

    template <class V>
    void VisitFields(V& v) {
        v("facilityClass", facilityClass);
        v("FacilityName", FacilityName);
        v("Description", Description);
        v("ModuleTitle", ModuleTitle);
        v("PassiveEarn", PassiveEarn);
        v("PassiveEarnFactor", PassiveEarnFactor);
        v("BuyCost", BuyCost);
        v("UpgradeCost", UpgradeCost);
        v("UpgradeCostFactor", UpgradeCostFactor);
        v("CurrentLevel", CurrentLevel);
        v("MaxLevel", MaxLevel);
        v("MainImage", MainImage);
        v("masterScriptable", masterScriptable);
    }
};

}  // namespace game::facilities
