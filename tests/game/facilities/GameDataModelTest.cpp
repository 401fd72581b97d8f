#include "game/facilities/GameDataModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/facilities/SaveClass.h"
#include "tests/game/facilities/EconomyFixture.h"

namespace game::facilities {
namespace {

class GameDataModelTest : public testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Define("Bus", R"({"facilityClass": {"module": 1, "type": 2}, "CurrentLevel": 0})");
        Define("Office", R"({"facilityClass": {"module": 8, "type": 6, "index": 3},
                             "CurrentLevel": 2})");
        // Enumerations may be authored by name as well as by value.
        Define("Seat", R"({"facilityClass": {"module": "RedBus", "type": "Seat"}, "CurrentLevel": 1,
                           "masterScriptable": "Facilities/Bus"})");
    }

    // The saved record inside the envelope.
    std::string SavedRecordText() const {
        return nlohmann::ordered_json::parse(ReadSaveFile()).at("Save").dump();
    }
};

TEST_F(GameDataModelTest, AFirstStartIsANewGameAndWritesNothingUntilQuit) {
    Start();
    EXPECT_TRUE(gameData->IsLoaded());
    EXPECT_EQ(gameData->Money(), 2000.0f);
    EXPECT_EQ(gameData->LoadedFacilityLevels(), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(Model(2)->currentLevel(), 2);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(GameDataModelTest, QuitWritesTheRecordAndTheNextStartRestoresMoneyAndLevels) {
    Start();
    bool isBuy = false;
    ASSERT_TRUE(Model(1)->TryBuyUpgrade(isBuy));  // the bus, 500
    ASSERT_TRUE(Model(1)->TryBuyUpgrade(isBuy));  // the bus's upgrade 1 -> 2, 50
    ASSERT_TRUE(Model(0)->TryBuyUpgrade(isBuy));  // the seat's upgrade 1 -> 2, 50
    events->quit.Dispatch();
    EXPECT_EQ(SavedRecordText(),
              R"({"savedMoney":1400.0,"facilityLevelsKey":[{"module":1,"type":1,"index":0},)"
              R"({"module":1,"type":2,"index":0},{"module":8,"type":6,"index":3}],)"
              R"("facilityLevelsVal":[2,2,2]})");

    Start();
    EXPECT_EQ(gameData->Money(), 1400.0f);
    EXPECT_EQ(Model(0)->currentLevel(), 2);
    EXPECT_EQ(Model(0)->currentUpgradeCost(), 57.5f);
    EXPECT_EQ(Model(0)->masterScriptable(), Model(1));
    EXPECT_EQ(Model(1)->currentLevel(), 2);
    EXPECT_EQ(Model(2)->currentLevel(), 2);
}

TEST_F(GameDataModelTest, ChangeMoneyAddsAnyAmountAndZeroSetsZero) {
    Start();
    moneySignal->Dispatch(10000.0f);
    EXPECT_EQ(gameData->Money(), 12000.0f);
    moneySignal->Dispatch(0.0f);
    EXPECT_EQ(gameData->Money(), 0.0f);
    moneySignal->Dispatch(-50.0f);
    EXPECT_EQ(gameData->Money(), -50.0f);
}

TEST_F(GameDataModelTest, EveryMoneyAssignmentNotifiesEvenWithoutAChange) {
    Start();
    std::vector<float> first;
    std::vector<float> second;
    gameData->OnMoneyChange().Add([&](float money) { first.push_back(money); });
    const auto id = gameData->OnMoneyChange().Add([&](float money) { second.push_back(money); });
    gameData->SetMoney(2000.0f);
    gameData->OnMoneyChange().Remove(id);
    gameData->SetMoney(7.0f);
    EXPECT_EQ(first, (std::vector<float>{2000.0f, 7.0f}));
    EXPECT_EQ(second, std::vector<float>{2000.0f});
}

TEST_F(GameDataModelTest, AResetWritesANewGameAndRebuildsTheFacilities) {
    Start();
    gameData->SetMoney(9000.0f);
    bool isBuy = false;
    ASSERT_TRUE(Model(1)->TryBuyUpgrade(isBuy));
    resetSignal->Dispatch();
    EXPECT_EQ(gameData->Money(), 2000.0f);
    EXPECT_EQ(balance->GetCurrentLevel(gameData->FacilityScriptableList()[1]->facilityClass), 0);
    EXPECT_EQ(nlohmann::ordered_json::parse(SavedRecordText()).at("facilityLevelsVal"),
              nlohmann::ordered_json::parse("[1,0,2]"));
    EXPECT_EQ(nlohmann::ordered_json::parse(SavedRecordText()).at("savedMoney"), 2000.0f);
}

TEST_F(GameDataModelTest, AModelThatHasGoneAwayNeitherSavesOnQuitNorHearsTheSignals) {
    Start();
    // What the binder does when the game context goes away: the singletons that inject each
    // other let go, and the last owners drop them.
    auto release = ioc::Injector::Releasing();
    gameData->Inject(release);
    balance->Inject(release);
    gameData.reset();
    balance.reset();
    moneySignal->Dispatch(5.0f);
    events->quit.Dispatch();
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

// Levels are matched by position; a save from a different set of definitions keeps what it
// can and warns.
TEST_F(GameDataModelTest, ASavedLevelListOfAnotherLengthIsFittedToTheDefinitions) {
    struct Case {
        std::string levels;
        std::vector<int> loaded;
    };
    const std::vector<Case> cases = {
        {"[4]", {4, 0, 2}},          // missing positions take the authored levels
        {"[4,3,5,9,9]", {4, 3, 5}},  // extra levels are ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        WriteSaveFile(R"({"savedMoney": 77.5, "facilityLevelsKey": [], "facilityLevelsVal": )" +
                      c.levels + "}");
        testing::WarningCapture warnings;
        Start();
        EXPECT_EQ(gameData->Money(), 77.5f);
        EXPECT_EQ(gameData->LoadedFacilityLevels(), c.loaded);
        EXPECT_EQ(Model(0)->currentLevel(), c.loaded[0]);
        EXPECT_EQ(Model(2)->currentLevel(), c.loaded[2]);
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_NE(warnings.lines[0].find("facility levels"), std::string::npos);
    }
}

// The money is a float: the record writes it as the float's own short text, and reads it in
// either form.
TEST_F(GameDataModelTest, MoneyIsSavedInItsShortFloatFormWhicheverFormItWasLoadedFrom) {
    for (const char* stored : {"2003.6", "2003.5999755859375"}) {
        SCOPED_TRACE(stored);
        WriteSaveFile(std::string(R"({"savedMoney": )") + stored +
                      R"(, "facilityLevelsKey": [], "facilityLevelsVal": [1, 0, 2]})");
        Start();
        EXPECT_EQ(gameData->Money(), 2003.6f);
        events->quit.Dispatch();
        EXPECT_NE(ReadSaveFile().find(R"("Save":{"savedMoney":2003.6,)"), std::string::npos)
            << ReadSaveFile();
    }
}

TEST_F(GameDataModelTest, AnUnreadableRecordStartsANewGame) {
    WriteSaveFile(R"({"savedMoney": "lots", "facilityLevelsKey": [], "facilityLevelsVal": [4]})");
    Start();
    EXPECT_EQ(gameData->Money(), 2000.0f);
    EXPECT_EQ(gameData->LoadedFacilityLevels(), (std::vector<int>{1, 0, 2}));
}

}  // namespace
}  // namespace game::facilities
