#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "tests/game/facilities/FacilityEnvFixture.h"

namespace game::facilities {
namespace {

// One rule of each kind, each over its own object: a fence that goes once the bus or its seat
// is bought, a lamp whose rule lists no facility (so it shows at once), a garden that shows once
// the bus and the stop reach level 2, cones that go once the bus reaches level 2, and a crate
// (authored hidden) that goes once the stop is bought.
const char* const Rules = R"([{"id": 10, "name": "Rules", "children": [
      {"id": 11, "name": "JustHide", "components": [{"type": "HideObjectView", "fields":
        {"hideObject": 20, "hideWhenItBought": ["Facilities/Bus", "Facilities/Seat"],
         "configuration": "JustHide"}}]},
      {"id": 12, "name": "EnableEmpty", "components": [{"type": "HideObjectView", "fields":
        {"hideObject": 21, "hideWhenItBought": [], "configuration": "EnableWhenReachLevel"}}]},
      {"id": 13, "name": "EnableBoth", "components": [{"type": "HideObjectView", "fields":
        {"hideObject": 22, "hideWhenItBought": ["Facilities/Bus", "Facilities/Stop"],
         "configuration": 1}}]},
      {"id": 14, "name": "DisableBus", "components": [{"type": "HideObjectView", "fields":
        {"hideObject": 23, "hideWhenItBought": ["Facilities/Bus"],
         "configuration": "DisableWhenReachLevel"}}]},
      {"id": 15, "name": "JustHideStop", "components": [{"type": "HideObjectView", "fields":
        {"hideObject": 24, "hideWhenItBought": ["Facilities/Stop"]}}]}]},
    {"id": 20, "name": "Fence"}, {"id": 21, "name": "Lamp", "active": false},
    {"id": 22, "name": "Garden", "active": false}, {"id": 23, "name": "Cones"},
    {"id": 24, "name": "Crate", "active": false}])";

class HideObjectTest : public testing::FacilityEnvFixture {};

TEST_F(HideObjectTest, AJustHideRuleHidesItsObjectOnceAnyOfItsFacilitiesIsBought) {
    struct Case {
        std::map<std::string, int> levels;
        bool fence;
    };
    const Case cases[] = {
        {{}, true}, {{{"Bus", 1}}, false}, {{{"Seat", 3}}, false}, {{{"Stop", 4}}, true}};
    for (const Case& c : cases) {
        StartGame(Rules, c.levels);
        EXPECT_EQ(Shown("Fence"), c.fence)
            << (c.levels.empty() ? "nothing bought" : c.levels.begin()->first);
    }
}

TEST_F(HideObjectTest, RulesActOnRegistrationAndAfterEveryUpgradeButNeverUndoThemselves) {
    StartGame(Rules);
    EXPECT_TRUE(Shown("Fence"));
    EXPECT_TRUE(Shown("Lamp"));  // every one of no facilities has reached level 2
    EXPECT_FALSE(Shown("Garden"));
    EXPECT_TRUE(Shown("Cones"));
    EXPECT_FALSE(Shown("Crate"));  // a hide rule never shows what it would hide

    Upgrade("Seat", 1);
    EXPECT_FALSE(Shown("Fence"));
    Upgrade("Bus", 1);
    EXPECT_TRUE(Shown("Cones"));
    Upgrade("Bus", 2);
    EXPECT_FALSE(Shown("Cones"));
    EXPECT_FALSE(Shown("Garden"));  // the stop is not there yet
    Upgrade("Stop", 1);
    EXPECT_FALSE(Shown("Garden"));
    Upgrade("Stop", 2);
    EXPECT_TRUE(Shown("Garden"));

    // Shown again by something else, the lamp stays shown; the fence is hidden again by the next
    // upgrade of anything, since its rule still holds.
    Object("Fence")->SetActive(true);
    Object("Lamp")->SetActive(false);
    Upgrade("Stop", 3);
    EXPECT_FALSE(Shown("Fence"));
    EXPECT_TRUE(Shown("Lamp"));
}

TEST_F(HideObjectTest, ARuleWithoutAnObjectOrWithAnEmptyEntryIsReportedAndHarmless) {
    engine::core::LogCapture log;
    StartGame(R"([{"id": 10, "name": "NoObject", "components": [{"type": "HideObjectView"}]},
        {"id": 11, "name": "EmptyEntry", "components": [{"type": "HideObjectView", "fields":
          {"hideObject": 12, "hideWhenItBought": [null, "Facilities/Bus"],
           "configuration": "DisableWhenReachLevel"}}]},
        {"id": 12, "name": "Bench"}])");
    EXPECT_TRUE(
        log.Has(engine::core::LogLevel::Warning, "HideObjectView on 'NoObject' has no hideObject"));
    EXPECT_TRUE(log.Has(engine::core::LogLevel::Warning,
                        "HideObjectView on 'EmptyEntry' lists a facility the game does not know; "
                        "it never counts as bought"));
    Upgrade("Bus", 5);
    EXPECT_TRUE(Shown("Bench"));  // the empty entry never reaches level 2
}

}  // namespace
}  // namespace game::facilities
