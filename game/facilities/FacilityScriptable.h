#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/serial/FieldRange.h"
#include "game/facilities/FacilityClass.h"

namespace game::facilities {

// The authored definition of one facility, a data asset under the resource folder
// "Facilities". Its facilityClass member is the facility's identity for the whole game.
struct FacilityScriptable {
    // The highest level a definition may author; prices and incomes of higher levels are beyond
    // the range of floats long before.
    static constexpr int MaxAuthoredLevel = 1000;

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
        // No price or income is negative (a purchase would pay the player) or beyond a float.
        constexpr engine::serial::FieldRange amount =
            engine::serial::FieldRange::Between(0.0, std::numeric_limits<float>::max());
        v("facilityClass", facilityClass);
        v("FacilityName", FacilityName);
        v("Description", Description);
        v("ModuleTitle", ModuleTitle);
        v("PassiveEarn", PassiveEarn, amount);
        v("PassiveEarnFactor", PassiveEarnFactor, amount);
        v("BuyCost", BuyCost, amount);
        v("UpgradeCost", UpgradeCost, amount);
        v("UpgradeCostFactor", UpgradeCostFactor, amount);
        v("CurrentLevel", CurrentLevel, engine::serial::FieldRange::Between(0, MaxAuthoredLevel));
        v("MaxLevel", MaxLevel, engine::serial::FieldRange::Between(1, MaxAuthoredLevel));
        v("MainImage", MainImage);
        v("masterScriptable", masterScriptable);
    }
};

}  // namespace game::facilities
