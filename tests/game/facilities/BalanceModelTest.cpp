/*
 * Checks how the balance model orders facilities, finds them, refuses clashing definitions and
 * works out a module's progress. The tests write JSON definitions into a temporary folder with
 * Define, then call Start, which loads them and builds the models, and then read the results
 * through balance. Start therefore has to come after the definitions it is meant to load.
 */
#include "game/facilities/BalanceModel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DataError.h"
#include "tests/game/facilities/EconomyFixture.h"

namespace game::facilities {
namespace {

using BalanceModelTest = testing::EconomyFixture;

TEST_F(BalanceModelTest, ModelsFollowTheTypeSortedDefinitionsAndStartAtTheirAuthoredLevels) {
    // Files come back in path order (A, B, C); the stable sort by type puts C's seat first and
    // keeps A before B among the benches.
    Define("A", R"({"facilityClass": {"module": 4, "type": 3, "index": 0}, "CurrentLevel": 2})");
    Define("B", R"({"facilityClass": {"module": 4, "type": 3, "index": 1}, "CurrentLevel": 5})");
    Define("C", R"({"facilityClass": {"module": 1, "type": 1}, "CurrentLevel": 1})");
    Start();
    const auto& models = balance->FacilityModels();
    // A wrong count stops the test here, because the unchecked indexing below would read past the
    // end.
    ASSERT_EQ(models.size(), 3u);
    EXPECT_EQ(models[0].first->type, FacilityType::Seat);
    EXPECT_EQ(models[1].first->index, 0);
    EXPECT_EQ(models[2].first->index, 1);
    EXPECT_EQ(Model(0)->currentLevel(), 1);
    EXPECT_EQ(Model(1)->currentLevel(), 2);
    EXPECT_EQ(Model(2)->currentLevel(), 5);
    EXPECT_EQ(Model(2)->currentUpgradeCost(), 87.4503098f);
    // Despite its name, the call selects by module. The vectors hold shared pointers, so equality
    // means the very same model objects in list order.
    EXPECT_EQ(balance->GetModelsByType(FacilityModule::RedStop), (std::vector{Model(1), Model(2)}));
    EXPECT_TRUE(balance->GetModelsByType(FacilityModule::Garage).empty());
}

TEST_F(BalanceModelTest, FacilitiesAreKnownByTheirDefinitionsClassObjectNotItsValues) {
    Define("A", R"({"facilityClass": {"module": 8, "type": 5}, "CurrentLevel": 1})");
    Define("B", R"({"facilityClass": {"module": 8, "type": 5, "index": 1}, "CurrentLevel": 3})");
    Start();
    const auto& list = gameData->FacilityScriptableList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(balance->GetCurrentLevel(list[0]->facilityClass), 1);
    EXPECT_EQ(balance->GetCurrentLevel(list[1]->facilityClass), 3);
    EXPECT_NE(balance->GetModelByScriptable(*list[0]), balance->GetModelByScriptable(*list[1]));
    // A copy with the same values is not a facility of the map.
    const FacilityClass copy = list[0]->facilityClass;
    // The lookup goes by the object's address, so equal field values do not help, and a miss is
    // reported by throwing.
    EXPECT_THROW(balance->GetCurrentLevel(copy), std::out_of_range);
}

TEST_F(BalanceModelTest, TwoDefinitionsWithTheSameClassValuesAreUnusableData) {
    // A save records levels by these values, so the two could not be told apart.
    Define("A", R"({"facilityClass": {"module": 8, "type": 5}, "CurrentLevel": 1})");
    Define("B", R"({"facilityClass": {"module": 8, "type": 5}, "CurrentLevel": 3})");
    try {
        Start();
        ADD_FAILURE() << "no error";
    } catch (const engine::core::DataError& error) {
        // Start sets resources before it loads the definitions, so the root can be read here even
        // though Start threw. The message puts the error on the later path, B, and names A as the
        // one it clashes with.
        const std::string folder = (resources->Root() / "Facilities").string();
        EXPECT_EQ(error.what(), folder + "/B.json: field \"facilityClass\": the same module, "
                                         "type and index as " + folder + "/A.json");
    }
}

// A level of 0 counts as no gain rather than as minus one, yet its facility still widens the
// divisor: {0, 20} and {11, 11} give 10 over 19 + 10. With nothing to gain the divisor would be 0,
// and the result is then 1 if both facilities are bought and 0 if one is not.
TEST_F(BalanceModelTest, ModuleProgressCountsLevelsAboveOneOverTheLevelsThatCanBeGained) {
    struct Case {
        std::string name;
        std::vector<std::pair<int, int>> levelAndMax;  // one facility each
        float progress;
    };
    const std::vector<Case> cases = {
        {"all at level 1", {{1, 20}, {1, 20}}, 0.0f},
        {"all at their maximum", {{20, 20}, {5, 5}}, 1.0f},
        {"unbought add nothing", {{0, 20}, {11, 11}}, 10.0f / 29.0f},
        {"mixed", {{3, 20}, {2, 10}}, 3.0f / 28.0f},
        {"max level 1, all bought", {{1, 1}, {1, 1}}, 1.0f},
        {"max level 1, one unbought", {{1, 1}, {0, 1}}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework prepares the folder once per test, so the loop empties and remakes it
        // itself; nothing written for the case before is left for Start to load.
        TearDown();
        SetUp();
        for (std::size_t i = 0; i < c.levelAndMax.size(); ++i) {
            // The index differs between the facilities of a case because definitions with equal
            // class values are refused.
            Define("F" + std::to_string(i),
                   R"({"facilityClass": {"module": 9, "type": 8, "index": )" + std::to_string(i) +
                       R"(}, "CurrentLevel": )" + std::to_string(c.levelAndMax[i].first) +
                       R"(, "MaxLevel": )" + std::to_string(c.levelAndMax[i].second) + "}");
        }
        Start();
        EXPECT_EQ(balance->GetModuleProgress(FacilityModule::Garage), c.progress);
    }
    // A module without facilities shows no progress.
    EXPECT_EQ(balance->GetModuleProgress(FacilityModule::Office), 0.0f);
}

}  // namespace
}  // namespace game::facilities
