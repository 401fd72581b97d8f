#include "game/facilities/GameDataModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DataError.h"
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
    static std::string Envelope(const std::string& record) {
        return R"({"BuildVersionData":{"Version":"1.0.0","BuildNumber":1},"SaveVersion":0,)"
               R"("Save":)" +
               record + "}";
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

// Progress is written when it is made, so a crash or a kill takes nothing a later start needs.
TEST_F(GameDataModelTest, PurchasesSaveAtOnceAndABurstOfThemOnceASecond) {
    Start();
    bool isBuy = false;
    ASSERT_TRUE(Model(1)->TryBuyUpgrade(isBuy));  // the bus, 500
    EXPECT_EQ(nlohmann::ordered_json::parse(SavedRecordText()).at("facilityLevelsVal"),
              nlohmann::ordered_json::parse("[1,1,2]"));
    ASSERT_TRUE(Model(1)->TryBuyUpgrade(isBuy));  // 1 -> 2, 50
    ASSERT_TRUE(Model(1)->TryBuyUpgrade(isBuy));  // 2 -> 3, 57.5
    Frames(3);
    EXPECT_EQ(nlohmann::ordered_json::parse(SavedRecordText()).at("facilityLevelsVal"),
              nlohmann::ordered_json::parse("[1,1,2]"))
        << "within the second of the first save";
    Frames(1);
    EXPECT_EQ(SavedRecordText(),
              R"({"savedMoney":1392.5,"facilityLevelsKey":[{"module":1,"type":1,"index":0},)"
              R"({"module":1,"type":2,"index":0},{"module":8,"type":6,"index":3}],)"
              R"("facilityLevelsVal":[1,3,2]})");

    // Without a quit (a kill), the next start finds the last purchase.
    Start();
    EXPECT_EQ(gameData->Money(), 1392.5f);
    EXPECT_EQ(Model(1)->currentLevel(), 3);
}

TEST_F(GameDataModelTest, LosingFocusAndPausingSaveTheRecord) {
    Start();
    auto& service = dynamic_cast<framework::save::LocalStorageSaveService&>(*saveService);
    gameData->SetMoney(123.0f);
    service.OnApplicationFocus(false);
    EXPECT_EQ(nlohmann::ordered_json::parse(SavedRecordText()).at("savedMoney"), 123.0f);
    gameData->SetMoney(7.0f);
    service.OnApplicationPause(true);
    EXPECT_EQ(nlohmann::ordered_json::parse(SavedRecordText()).at("savedMoney"), 7.0f);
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

// Money beyond a float would become infinity, which a save writes as null and the next start
// throws away: it stops at the largest float instead.
TEST_F(GameDataModelTest, MoneyStaysFiniteWhenLoadedEarnedOrAdded) {
    constexpr float largest = std::numeric_limits<float>::max();
    const struct {
        const char* saved;
        float loaded;
        size_t warnings;
    } cases[] = {
        {"3.5e38", largest, 1},
        {"-1e300", -largest, 1},
        {"3.4028235e38", largest, 0},  // the largest float's own short text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        WriteSaveFile(std::string(R"({"savedMoney": )") + c.saved +
                      R"(, "facilityLevelsKey": [], "facilityLevelsVal": [1, 0, 2]})");
        testing::WarningCapture warnings;
        Start();
        EXPECT_EQ(gameData->Money(), c.loaded);
        // One more warning: the keys are not usable here.
        EXPECT_EQ(warnings.lines.size(), c.warnings + 1);
    }

    // Income and developer additions past it stop there too, either way.
    moneySignal->Dispatch(largest);
    EXPECT_EQ(gameData->Money(), largest);
    gameData->SetMoney(-largest);
    moneySignal->Dispatch(-largest);
    EXPECT_EQ(gameData->Money(), -largest);
    gameData->SetMoney(largest);
    gameData->SetMoney(gameData->Money() + std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(gameData->Money(), largest);
    // Saved as the largest float's short text, which the third case above loads.
    events->quit.Dispatch();
    EXPECT_NE(SavedRecordText().find(R"("savedMoney":3.4028235e+38,)"), std::string::npos)
        << SavedRecordText();
}

TEST_F(GameDataModelTest, AuthoredValuesOutOfRangeAreRefusedNamingFileAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {"PassiveEarn", "-1"}, {"PassiveEarnFactor", "1e39"}, {"BuyCost", "-0.5"},
        {"BuyCost", "1e39"},   {"UpgradeCost", "-1"},         {"UpgradeCostFactor", "-1.15"},
        {"MaxLevel", "0"},     {"MaxLevel", "1001"},         {"CurrentLevel", "-1"},
    };
    for (const auto& [field, value] : cases) {
        SCOPED_TRACE(std::string(field) + " " + value);
        Define("Bad", std::string(R"({"facilityClass": {"module": 2}, ")") + field + R"(": )" +
                          value + "}");
        try {
            Start();
            ADD_FAILURE() << "loaded";
        } catch (const engine::core::DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Facilities/Bad.json"), std::string::npos) << message;
            const std::string named = "field \"" + std::string(field) + "\": ";
            EXPECT_TRUE(message.find(named + "expected a number from") != std::string::npos ||
                        message.find(named + "the number is too large for a float") !=
                            std::string::npos)
                << message;
        }
    }
}

// A level the facility cannot have would cost a loop per level (2147483647 took seconds) and
// price levels that cannot be reached: it is clamped with a warning.
TEST_F(GameDataModelTest, SavedLevelsOutsideTheirFacilitysLevelsAreClampedWithAWarning) {
    const std::string keys = R"([{"module":1,"type":1,"index":0},{"module":1,"type":2,"index":0},)"
                             R"({"module":8,"type":6,"index":3}])";
    const std::string clamped = "GameDataModel: saved levels outside 0 ... MaxLevel clamped: ";
    const struct {
        const char* saved;
        int level;
        std::string warning;
    } cases[] = {
        {"2147483647", 20, clamped + "RedBus/Seat/0 2147483647 -> 20"},
        {"999", 20, clamped + "RedBus/Seat/0 999 -> 20"},
        {"1e300", 20, clamped + "RedBus/Seat/0 2147483647 -> 20"},
        {"-1", 0, clamped + "RedBus/Seat/0 -1 -> 0"},
        {"1.5", 1, "GameDataModel: the saved level 1.5 is not a whole number; it counts as 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        WriteSaveFile(R"({"savedMoney": 1, "facilityLevelsKey": )" + keys +
                      R"(, "facilityLevelsVal": [)" + c.saved + ", 0, 3]}");
        testing::WarningCapture warnings;
        Start();
        EXPECT_EQ(gameData->LoadedFacilityLevels(), (std::vector<int>{c.level, 0, 3}));
        EXPECT_EQ(Model(0)->currentLevel(), c.level);
        EXPECT_EQ(warnings.lines, std::vector<std::string>{c.warning});
    }

    // Several at once make one warning; a clamped level costs what its level costs.
    WriteSaveFile(R"({"savedMoney": 1, "facilityLevelsKey": )" + keys +
                  R"(, "facilityLevelsVal": [999, -7, 3]})");
    testing::WarningCapture warnings;
    Start();
    EXPECT_EQ(warnings.lines, std::vector<std::string>{clamped + "RedBus/Seat/0 999 -> 20, "
                                                                 "RedBus/StopBuild/0 -7 -> 0"});
    EXPECT_EQ(Model(0)->currentUpgradeCost(), 711.58844f);
    EXPECT_EQ(Model(0)->currentIncome(), 3.8500011f);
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

// A save whose keys cannot name its levels is matched by position: it keeps what it can and
// warns.
TEST_F(GameDataModelTest, LevelsWithoutUsableKeysAreFittedToTheDefinitionsByPosition) {
    struct Case {
        std::string keys;
        std::string levels;
        std::vector<int> loaded;
        size_t warnings;
    };
    const std::vector<Case> cases = {
        // missing positions take the authored levels
        {"[]", "[4]", {4, 0, 2}, 2},
        // extra levels are ignored
        {"[]", "[4,3,5,9,9]", {4, 3, 5}, 2},
        // one key per level, but a module no definition can have
        {R"([{"module":99,"type":1,"index":0},{"module":1,"type":2,"index":0},)"
         R"({"module":8,"type":6,"index":3}])",
         "[4,3,5]",
         {4, 3, 5},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys + " " + c.levels);
        WriteSaveFile(R"({"savedMoney": 77.5, "facilityLevelsKey": )" + c.keys +
                      R"(, "facilityLevelsVal": )" + c.levels + "}");
        testing::WarningCapture warnings;
        Start();
        EXPECT_EQ(gameData->Money(), 77.5f);
        EXPECT_EQ(gameData->LoadedFacilityLevels(), c.loaded);
        EXPECT_EQ(Model(0)->currentLevel(), c.loaded[0]);
        EXPECT_EQ(Model(2)->currentLevel(), c.loaded[2]);
        ASSERT_EQ(warnings.lines.size(), c.warnings);
        EXPECT_NE(warnings.lines[0].find("by position"), std::string::npos);
    }
}

// Definitions added, removed or reordered since the save take no level that is not theirs.
TEST_F(GameDataModelTest, SavedLevelsGoToTheFacilitiesTheirKeysName) {
    Define("Toilet", R"({"facilityClass": {"module": 8, "type": 5}, "CurrentLevel": 1})");
    WriteSaveFile(R"({"savedMoney": 10, "facilityLevelsKey": [)"
                  R"({"module":8,"type":6,"index":3}, {"module":5,"type":3,"index":0},)"
                  R"({"module":1,"type":2,"index":0}, {"module":1,"type":1,"index":0}],)"
                  R"("facilityLevelsVal": [4, 7, 3, 2]})");
    testing::WarningCapture warnings;
    Start();
    // Seat, bus, the new toilet at its authored level, office.
    EXPECT_EQ(gameData->LoadedFacilityLevels(), (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(warnings.lines,
              std::vector<std::string>{"GameDataModel: the save holds levels of facilities no "
                                       "definition has any more, ignored: BlueStop/Bench/0 "
                                       "(level 7)"});
    // The record keeps its form: the keys of today's definitions, in their order.
    events->quit.Dispatch();
    EXPECT_EQ(SavedRecordText(),
              R"({"savedMoney":10.0,"facilityLevelsKey":[{"module":1,"type":1,"index":0},)"
              R"({"module":1,"type":2,"index":0},{"module":8,"type":5,"index":0},)"
              R"({"module":8,"type":6,"index":3}],"facilityLevelsVal":[2,3,1,4]})");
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

// A record that reads as JSON but not as a saved game is a damaged save: the game goes on from
// the backup, and the damaged file is kept aside instead of becoming the next backup.
TEST_F(GameDataModelTest, ARecordThatDoesNotConvertIsSetAsideAndTheBackupLoads) {
    const std::string keys = R"([{"module":1,"type":1,"index":0},{"module":1,"type":2,"index":0},)"
                             R"({"module":8,"type":6,"index":3}])";
    const std::string records[] = {
        R"({"savedMoney":5,"facilityLevelsKey":[{"modul":1,"type":1,"index":0},)"
        R"({"module":1,"type":2,"index":0},{"module":8,"type":6,"index":3}],)"
        R"("facilityLevelsVal":[1,1,2]})",
        R"({"savedMoney":"5","facilityLevelsKey":)" + keys + R"(,"facilityLevelsVal":[1,1,2]})",
        R"({"savedMoney":null,"facilityLevelsKey":)" + keys + R"(,"facilityLevelsVal":[1,1,2]})",
        R"({"savedMoney":5,"facilityLevelsKey":)" + keys + R"(,"facilityLevelsVal":[1,"1",2]})",
        "null",
        "{}",
    };
    const std::string backup =
        R"({"savedMoney":77.5,"facilityLevelsKey":)" + keys + R"(,"facilityLevelsVal":[2,3,4]})";
    for (const std::string& record : records) {
        SCOPED_TRACE(record);
        std::filesystem::remove_all(SaveFile().parent_path());
        WriteSaveFile(Envelope(backup));
        std::filesystem::rename(SaveFile(), SaveFile().string() + ".bak");
        WriteSaveFile(Envelope(record));
        Start();
        EXPECT_EQ(gameData->Money(), 77.5f);
        EXPECT_EQ(gameData->LoadedFacilityLevels(), (std::vector<int>{2, 3, 4}));

        // Two quits later the damaged record is still there, aside.
        events->quit.Dispatch();
        events->quit.Dispatch();
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(SaveFile().parent_path())) {
            std::ifstream stream(entry.path(), std::ios::binary);
            kept += std::string(std::istreambuf_iterator<char>(stream), {}) == Envelope(record);
        }
        EXPECT_EQ(kept, 1);
    }
}

}  // namespace
}  // namespace game::facilities
